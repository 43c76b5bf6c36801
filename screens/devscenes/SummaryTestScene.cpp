/*
 * Turns an option text into a scene that stakes a round, fills in fixed results and opens the
 * summary on them. Load parses before it registers anything, so options that fail leave the
 * engine's scenes as they were. The registered builder calls Build, whose component does its work
 * over two updates and then destroys its own object.
 */
#include "screens/devscenes/SummaryTestScene.h"

#include <charconv>

#include "core/rules/GameCore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/dev/PlayEntry.h"

namespace screens {

namespace {
constexpr int kCards = 4;
constexpr int kMaxPieces = 64;
}  // namespace

bool SummaryTestScene::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    Options options;
    if (!ParseOptions(scene, options, error)) return false;
    // The builder keeps its own copy of the options, because the local one ends with this call
    // while the builder stays registered.
    engine.RegisterScene("summary-test", [options] { Build(options); });
    engine.LoadScene("summary-test");
    return true;
}

// Parts missing from the text keep the defaults: "summary-test" leaves 3 pieces without doubling,
// "summary-test:5:double" gives 5 with doubling. When only the second option fails, pieces is
// already overwritten, so the options count only on true.
bool SummaryTestScene::ParseOptions(const std::string& scene, Options& options, std::string& error) {
    const size_t colon = scene.find(':');
    if (colon == std::string::npos) return true;
    std::string rest = scene.substr(colon + 1);
    const size_t next = rest.find(':');
    const std::string pieces = rest.substr(0, next);
    int value = 0;
    const auto [end, ec] = std::from_chars(pieces.data(), pieces.data() + pieces.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "5x". An empty text, as in "summary-test:", fails through ec, and "-1" parses but falls to
    // the range check.
    if (ec != std::errc{} || end != pieces.data() + pieces.size() || value < 0 || value > kMaxPieces) {
        error = "summary-test: PIECES must be a whole number from 0 to " + std::to_string(kMaxPieces);
        return false;
    }
    options.pieces = value;
    if (next == std::string::npos) return true;
    if (rest.substr(next + 1) != "double") {
        error = "summary-test: the option after PIECES can only be \"double\"";
        return false;
    }
    options.doubled = true;
    return true;
}

void SummaryTestScene::Build(const Options& options) {
    framework::AppStart::StartManagersNow();
    PlayEntry::BuildUiRoot();
    auto* scene = engine::GameObject::Create("SummaryTestScene")->AddComponent<SummaryTestScene>();
    scene->options_ = options;
}

// Frame 1: the round is staked and built; frame 2: the play screen goes and the summary comes.
void SummaryTestScene::Update() {
    ++frames_;
    if (frames_ == 1) {
        // Without a round there is nothing to sum up, so the object goes now and the second step
        // is not reached.
        if (!DevRoundStarter::StartRound({0, kCards, {}})) engine::Object::Destroy(gameObject());
        return;
    }
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::GamePanelNomal);
    if (core::GameCore* rules = core::GameCore::Instance().get(); rules && rules->gameGotItem) {
        // One entry per card, here {2, 2, 2, 2}; its length has to follow the number of cards
        // staked above.
        rules->cardsBingoCount = std::vector<int>(kCards, 2);
        core::GameGotItem& got = *rules->gameGotItem;
        got.GotExp = 30;
        got.GotPuzzles = options_.pieces;
        got.GotGooseFoodAmount = 4;
        got.Got2xPayout = options_.doubled ? 1 : 0;
        got.GotDoubleXp = options_.doubled ? 1 : 0;
    }
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::SummaryPanel);
    engine::Object::Destroy(gameObject());
}

}  // namespace screens
