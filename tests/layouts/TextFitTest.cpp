// Every text of every shipped layout fits its box: each layout is built on the 1334 x 750 canvas
// and laid out, and every text is measured with its shipped string (the layout's own, or what a
// panel fills in from the shipped tables when it is built), size, style and line spacing through
// the game's own font measurer, as the renderer will draw it. A text wider than
// its box runs past it (or, wrapped, breaks inside a word), and one taller than its box loses
// its last lines (or runs over what lies below); both fail with the layout, the node's path and
// the sizes.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Layers.h"
#include "data/CSVManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/support/TestEngine.h"

namespace {

// The folders of resources/ that hold layouts (the sprite sheets and settings hold none).
const char* const kLayoutFolders[] = {"Prefabs", "CommonTools", "Host", "DevScenes", "AddTervo"};
// What the renderer's own layout allows as measuring noise.
constexpr float kSlack = 0.5f;

class TextFit : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterLayers();
        ASSERT_TRUE(data::CSVManager::Instance().Init());  // panels that fill rows show the shipped tables' texts
        engine::RenderServices::Install();  // the fonts and picture sizes the game runs with
    }
    void TearDown() override {
        engine::TextMeasurer::Install(nullptr);
        engine::Image::SetNativeSizeProvider({});
        EngineTest::TearDown();
    }
};

// Why `text` does not fit its box, or nothing when it does.
std::string Misfit(const engine::Text& text) {
    const engine::Vector2 box = text.transform().Size();
    const float size = text.ResolvedFontSize();
    const bool wrap = text.HorizontalOverflow() == engine::HorizontalWrapMode::Wrap;
    const engine::Vector2 needed = engine::TextMeasurer::Current().Measure(
        text.GetText(), size, text.Style(), wrap ? box.x : 0.0f, text.LineSpacing());
    if (needed.x <= box.x + kSlack && needed.y <= box.y + kSlack) return {};
    std::ostringstream why;
    why << "\"" << text.GetText() << "\" at " << size << (text.BestFit() ? " (best fit)" : "") << " needs "
        << needed.x << " x " << needed.y << " in a box of " << box.x << " x " << box.y;
    return why.str();
}

}  // namespace

TEST_F(TextFit, EveryShippedTextFitsItsBox) {
    if (!engine::FontLibrary::Instance().Available()) GTEST_SKIP() << "no game font on this machine";
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->Rect().SetSizeDelta({1334, 750});
    int texts = 0;
    for (const char* folder : kLayoutFolders) {
        for (const std::string& path : engine::Resources::List(folder, "json")) {
            auto layout = engine::Resources::LoadLayout(path);
            if (!layout) continue;  // not a layout; the layout test names a broken one
            engine::GameObject* built = engine::Layout::Instantiate(*layout, canvas);
            ASSERT_TRUE(built) << path;
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(built->Rect());
            for (const engine::Text* text : built->GetComponentsInChildren<engine::Text>(true)) {
                if (text->GetText().empty()) continue;
                ++texts;
                if (const std::string why = Misfit(*text); !why.empty())
                    ADD_FAILURE() << path << ": " << text->gameObject()->Path() << ": " << why;
            }
            engine::Object::DestroyImmediate(built);
        }
    }
    EXPECT_GT(texts, 0);
}
