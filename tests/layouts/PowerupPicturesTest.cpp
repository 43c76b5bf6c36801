// Every power-up kind has a tile of its own, with its own label, and looks like no other kind and
// not like the chips balance's coin; the shop, the draw panel and the summary show the kinds by
// those tiles (the power-up bar and the cards take them by the same name).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Layers.h"
#include "data/ObjectType.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Image.h"
#include "framework/panels/UT_Helper.h"
#include "lobby/shop/ShopPanel.h"
#include "tests/support/TestEngine.h"

namespace {

using data::ObjectType;
using framework::UT_Helper;

const ObjectType kPowerups[] = {ObjectType::EXP,      ObjectType::LightenOneCell, ObjectType::Chips,
                                ObjectType::LightenTwoCell, ObjectType::DoubleXp, ObjectType::DirectBingo,
                                ObjectType::DoublePayout, ObjectType::NumberMore};

class PowerupPictures : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterLayers();
    }
    // The mean difference of two pictures of one size over the pixels either of them covers, 0 to
    // 255 per channel; a region of each when given (x, y, w, h in the pictures' pixels).
    static double Difference(const std::string& a, const std::string& b, int x = 0, int y = 0, int w = 0, int h = 0) {
        auto pa = engine::SpritePictures::Get(a), pb = engine::SpritePictures::Get(b);
        EXPECT_FALSE(pa->placeholder) << a;
        EXPECT_FALSE(pb->placeholder) << b;
        if (pa->image.width != pb->image.width || pa->image.height != pb->image.height) return 255;
        if (w == 0) w = pa->image.width, h = pa->image.height;
        double sum = 0;
        int covered = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const uint8_t* ca = pa->image.At(px, py);
                const uint8_t* cb = pb->image.At(px, py);
                if (ca[3] == 0 && cb[3] == 0) continue;
                ++covered;
                for (int c = 0; c < 4; ++c) sum += std::abs(ca[c] - cb[c]);
            }
        return covered ? sum / (4.0 * covered) : 0;
    }
    // The words written on a picture: its text layers, joined.
    static std::string Label(const std::string& sprite) {
        const engine::SpriteDef* def = engine::SpriteCatalogue::Find(sprite);
        std::string words;
        if (def)
            for (const auto& layer : def->layers)
                if (layer.shape == engine::SpriteLayer::Shape::Text) words += (words.empty() ? "" : " ") + layer.text;
        return words;
    }
    static std::string SpriteOf(const engine::GameObject* node) {
        const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image ? image->Sprite() : "(no image)";
    }
    static std::string SpriteAt(const engine::GameObject* root, const std::string& path) {
        return SpriteOf(root ? root->Find(path) : nullptr);
    }
};

TEST_F(PowerupPictures, EveryKindHasItsOwnTileAndLabel) {
    engine::SpriteCatalogue::Load();
    for (size_t i = 0; i < std::size(kPowerups); ++i) {
        const std::string tile = UT_Helper::GetPathOfObject(kPowerups[i]);
        EXPECT_FALSE(Label(tile).empty()) << tile << " carries no label";
        EXPECT_GT(Difference(tile, "Common/coin"), 20.0) << tile << " looks like the chips balance's coin";
        for (size_t j = 0; j < i; ++j) {
            const std::string other = UT_Helper::GetPathOfObject(kPowerups[j]);
            EXPECT_NE(Label(tile), Label(other)) << tile << " and " << other << " carry one label";
            EXPECT_GT(Difference(tile, other), 20.0) << tile << " and " << other << " look alike";
        }
    }
}

TEST_F(PowerupPictures, TheShopTheDrawPanelAndTheSummaryShowTheKindsTiles) {
    engine::GameObject* shop = engine::Layout::Instantiate("Prefabs/UIPanel/ShopPanel", nullptr);
    ASSERT_TRUE(shop);
    engine::GameObject* page = shop->FindDescendant("PowerupstoreUI");
    ASSERT_TRUE(page);
    engine::GameObject* stock = page->Find("PowerupsItem/inventoryOrder");
    ASSERT_TRUE(stock);
    ASSERT_EQ(stock->ChildCount(), lobby::ShopPanel::orderObjInUI.size());
    for (size_t i = 0; i < stock->ChildCount(); ++i)
        EXPECT_EQ(SpriteAt(stock->Child(i), "Icon"), UT_Helper::GetPathOfObject(lobby::ShopPanel::orderObjInUI[i]))
            << "stock " << i;
    for (const int goods : {7, 8, 9}) {
        for (ObjectType kind : lobby::ShopPanel::BundleKinds(goods)) {
            const std::string name = "Icon_" + UT_Helper::GetPathOfPowerupsPaper(kind);
            const engine::GameObject* icon = page->FindDescendant(name);
            ASSERT_TRUE(icon) << "a bundle shows " << name;
            EXPECT_EQ(SpriteOf(icon), UT_Helper::GetPathOfObject(kind)) << name;
        }
    }
    engine::Object::DestroyImmediate(shop);

    // The draw panel's cards show the tiles: no two cards' pictures (caption aside) alike.
    for (size_t i = 0; i < std::size(kPowerups); ++i)
        for (size_t j = 0; j < i; ++j) {
            const std::string a = "Powerups/" + UT_Helper::GetPathOfPowerupsPaper(kPowerups[i]);
            const std::string b = "Powerups/" + UT_Helper::GetPathOfPowerupsPaper(kPowerups[j]);
            EXPECT_GT(Difference(a, b, 44, 44, 112, 112), 20.0) << a << " and " << b << " show one picture";
        }

    // The summary's doubled rows show the power-up that doubled them; its rewards are shown as
    // what they add to (the level star, the chips coin), not as power-ups.
    engine::GameObject* summary = engine::Layout::Instantiate("Prefabs/UIPanel/SummaryPanel", nullptr);
    ASSERT_TRUE(summary);
    engine::GameObject* rows = summary->Find("Board/Award/Item");
    ASSERT_TRUE(rows && rows->ChildCount() == 4);
    EXPECT_EQ(SpriteAt(rows->Child(0), "doubleImage"), UT_Helper::GetPathOfObject(ObjectType::DoubleXp));
    EXPECT_EQ(SpriteAt(rows->Child(2), "doubleImage"), UT_Helper::GetPathOfObject(ObjectType::DoublePayout));
    for (const size_t row : {size_t{0}, size_t{2}})
        for (ObjectType kind : kPowerups)
            EXPECT_NE(SpriteAt(rows->Child(row), "Icon"), UT_Helper::GetPathOfObject(kind)) << "row " << row;
    engine::Object::DestroyImmediate(summary);
}

}  // namespace
