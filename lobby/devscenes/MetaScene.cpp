/*
 * Checks a panel name, builds a backdrop scene for it and opens that one panel or widget layout.
 * Load validates the name and registers Build as the scene's builder; Build starts the managers,
 * lays the canvas and adds this component with the name on it; Start then finds the status line
 * and calls Open. One table of names and openers feeds the name check, the error text and the
 * opening itself. The snap scene also reports on the status line where each row or column settles.
 */
#include "lobby/devscenes/MetaScene.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "lobby/meta/AchievementPanel.h"
#include "lobby/meta/AwardJackpotPanel.h"
#include "lobby/meta/AwardRankPanel.h"
#include "lobby/meta/AwardTaskPanel.h"
#include "lobby/meta/ChipsShopPanel.h"
#include "lobby/meta/CoinShopPanel.h"
#include "lobby/meta/ConvertPanel.h"
#include "lobby/meta/FulfilTaskPanel.h"
#include "lobby/meta/HeadPanel.h"
#include "lobby/meta/KeysShopPanel.h"
#include "lobby/meta/MsgBoxPanel.h"
#include "lobby/meta/RankingPanel.h"
#include "lobby/meta/SkinShopPanel.h"
#include "lobby/meta/UserNamePanel.h"
#include "lobby/widgets/CenterOnChild.h"
#include "lobby/widgets/HorizontalCenterOnChild.h"
#include "lobby/widgets/VerticalCenterOnChild.h"

namespace lobby {

using framework::GameAsset;
using framework::UIManager;
using framework::UIPanelType;

namespace {
const GameAsset kChipsShop("Common", "Prefabs/UIPanel/ChipsShop");
const GameAsset kCoinShop("Common", "Prefabs/UIPanel/CoinShop");
const GameAsset kKeysShop("Common", "Prefabs/UIPanel/KeysShop");
constexpr const char* kSnapLayout = "Prefabs/DevScenes/SnapScroll";
constexpr const char* kCarouselLayout = "Prefabs/DevScenes/Carousel";

// Opens the panel's view through the UI manager and returns its T component. The result is null
// when no view opened or the view has no T, so callers that go on to fill the panel must test it.
template <typename T>
T* OpenPanel(const GameAsset& asset) {
    engine::GameObject* view = UIManager::Instance()->OpenUI(asset, UIManager::EnsureComponent<T>());
    return view ? view->GetComponent<T>() : nullptr;
}

// The sample payloads of the popups that wait for a message.
void FillJackpot() {
    // The panel is opened first and then handed its message directly, in place of the sender that
    // would supply it in play. The amount is spelt out as uint64_t because the bare literal would
    // be an int.
    if (auto* panel = OpenPanel<AwardJackpotPanel>(UIPanelType::AwardJackpot)) {
        const framework::KeyValuesUpdate kv("Jackpot", uint64_t{1'250'000});
        panel->Delegate_FillInfo(&kv);
    }
}
void FillRank() {
    if (auto* panel = OpenPanel<AwardRankPanel>(UIPanelType::AwardRank)) {
        const framework::KeyValuesUpdate kv("Rank", engine::Vector2(1, 3));
        panel->Delegate_FillInfo(&kv);
    }
}
void FillTask() {
    if (auto* panel = OpenPanel<AwardTaskPanel>(UIPanelType::AwardTaskPanel)) {
        const framework::KeyValuesUpdate kv("Task", engine::Vector2(1, 802));
        panel->Delegate_FillInfo(&kv);
    }
}

using Opener = std::function<void()>;
// The table is built on first use and its order is the order of the names in the error text. A new
// panel needs just one row here to be accepted and opened. The rows for snap and carousel have
// empty openers: they are listed so that the name check accepts them, while Open handles them
// itself.
const std::vector<std::pair<std::string, Opener>>& Openers() {
    static const std::vector<std::pair<std::string, Opener>> openers = {
        {"snap", {}},
        {"carousel", {}},
        {"chipsshop", [] { OpenPanel<ChipsShopPanel>(kChipsShop); }},
        {"coinshop", [] { OpenPanel<CoinShopPanel>(kCoinShop); }},
        {"keysshop", [] { OpenPanel<KeysShopPanel>(kKeysShop); }},
        {"convert", [] { OpenPanel<ConvertPanel>(UIPanelType::Convert); }},
        {"skinshop", [] { OpenPanel<SkinShopPanel>(UIPanelType::SkinShop); }},
        {"jackpot", &FillJackpot},
        {"rank", &FillRank},
        {"task", &FillTask},
        {"fulfil", [] { OpenPanel<FulfilTaskPanel>(UIPanelType::FulfilTask); }},
        {"achievement", [] { OpenPanel<AchievementPanel>(UIPanelType::AchievementPanel); }},
        {"ranking", [] { OpenPanel<RankingPanel>(UIPanelType::Ranking); }},
        {"head", [] { OpenPanel<HeadPanel>(UIPanelType::Head); }},
        {"username", [] { OpenPanel<UserNamePanel>(UIPanelType::UserName); }},
        {"msgbox", [] { OpenPanel<MsgBoxPanel>(UIPanelType::MsgBoxPanel); }},
    };
    return openers;
}
}  // namespace

// Copied once from the table, so the names and the openers cannot drift apart.
const std::vector<std::string>& MetaScene::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, open] : Openers()) out.push_back(name);
        return out;
    }();
    return names;
}

// The match is exact and case-sensitive; the empty name is not in the table and is refused.
bool MetaScene::Known(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The managers and the UI system are set up before the layout is instantiated. If the layout is
// missing, the error is logged and the scene stays without a canvas.
void MetaScene::Build(const std::string& name) {
    framework::AppStart::StartManagersNow();
    engine::UiSystem::Install();
    engine::GameObject* canvas = engine::Layout::Instantiate(kLayout, nullptr);
    if (!canvas) {
        engine::Log::Error(std::string("The developer scene layout ") + kLayout + " is missing");
        return;
    }
    // The name is assigned after AddComponent returns, so it may be read from Start on, but not in
    // an Awake.
    canvas->AddComponent<MetaScene>()->panel = name;
}

void MetaScene::Start() {
    if (engine::GameObject* node = gameObject()->Find("Status")) status_ = node->GetComponent<engine::Text>();
    Open();
}

// The two widget layouts are instantiated directly under the UI root, since they are not panels of
// the UI manager. Other names go to the table.
void MetaScene::Open() {
    engine::GameObject* root = UIManager::UIRoot();
    if (panel == "snap" || panel == "carousel") {
        const char* layout = panel == "snap" ? kSnapLayout : kCarouselLayout;
        if (!engine::Layout::Instantiate(layout, root)) engine::Log::Error(std::string("The layout ") + layout + " is missing");
        // Wiring searches the root's children, so it has to follow the instantiation.
        if (panel == "snap") WireSnapReports();
        return;
    }
    // Testing the opener as well as the name matters because calling an empty std::function
    // throws.
    for (const auto& [name, open] : Openers())
        if (name == panel && open) open();
}

// Hooks one report to the first component of each of the three snap types found under the UI root;
// a type that is absent is skipped. The handlers hold a Ref to this component and not a bare
// pointer, so a settle event that comes after its destruction reports nothing.
void MetaScene::WireSnapReports() {
    engine::GameObject* root = UIManager::UIRoot();
    if (!root) return;
    auto self = engine::MakeRef(this);
    if (auto* glide = root->GetComponentInChildren<CenterOnChild>())
        glide->AddOnCenter(CenterOnChild::OnCenterHandler::Lambda(
            [self](int index) {
                // Indexes count from 0 and the text from 1: index 0 reads "card 1".
                if (MetaScene* live = self.Get()) live->Report("Gliding row settled on card " + std::to_string(index + 1));
            },
            this));
    // The eased row and the column report the settled object, which may be null, in place of an
    // index.
    auto childName = [](engine::GameObject* child) { return child ? child->Name() : std::string("nothing"); };
    if (auto* eased = root->GetComponentInChildren<HorizontalCenterOnChild>())
        eased->AddOnCenter(HorizontalCenterOnChild::OnCenterHandler::Lambda(
            [self, childName](engine::GameObject* child) {
                if (MetaScene* live = self.Get()) live->Report("Eased row settled on " + childName(child));
            },
            this));
    if (auto* vertical = root->GetComponentInChildren<VerticalCenterOnChild>())
        vertical->AddOnCenter(VerticalCenterOnChild::OnCenterHandler::Lambda(
            [self, childName](engine::GameObject* child) {
                if (MetaScene* live = self.Get()) live->Report("Column settled on " + childName(child));
            },
            this));
}

// Without a status text in the layout the line is dropped silently.
void MetaScene::Report(const std::string& line) {
    if (engine::Text* text = status_.Get()) text->SetText(line);
}

// Takes what follows the first colon: "meta:rank" gives "rank", and plain "meta" gives an empty
// name, which fails the check and returns the list of valid names in the error.
bool MetaScene::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    const size_t colon = scene.find(':');
    const std::string name = colon == std::string::npos ? "" : scene.substr(colon + 1);
    if (!Known(name)) {
        error = "meta takes one of:";
        for (const std::string& known : Names()) error += " " + known;
        return false;
    }
    engine.RegisterScene("meta", [name] { Build(name); });
    engine.LoadScene("meta");
    return true;
}

}  // namespace lobby
