/*
 * Runs small scenes that each show one popup or effect on its own, picked by a text such as
 * name:option:option. Load checks the text and registers the scene; Build starts the managers,
 * makes the UI root and adds a component carrying the text. That component splits the text again
 * in Start, and its Update counts down to the next opening, effect or draw. The later parses
 * ignore their results because ParseOptions has already refused what they could not read.
 */
#include "screens/devscenes/InGameScenes.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "screens/dev/PlayEntry.h"
#include "screens/effects/CollectEffectAnim.h"
#include "screens/popups/ReceiveChipsPanel.h"
#include "screens/popups/SmashEggPanel.h"
#include "screens/powerup/PowerupsPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

using framework::UIManager;
using framework::UIPanelType;

namespace {
constexpr const char* kScenes[] = {"chips-popup", "golden-egg", "collect-effect", "collect-tip", "powerup-draw"};
constexpr float kReopenSeconds = 1.5f;
constexpr float kEffectRepeatSeconds = 3.0f;
// Shared by the check, its error text and the parse in Start, so that the three agree.
constexpr int kMaxBags = 50;

// Empty parts are kept and there is at least one part, so front() on the result is valid.
// "powerup-draw:3:vip" gives three parts; "powerup-draw:" gives the name and an empty text, which
// ParseWhole refuses.
std::vector<std::string> SplitOptions(const std::string& scene) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t colon; (colon = scene.find(':', from)) != std::string::npos; from = colon + 1)
        parts.push_back(scene.substr(from, colon - from));
    parts.push_back(scene.substr(from));
    return parts;
}

// Both bounds are included, and out changes only on success, so a caller can preset a default. The
// end test refuses trailing text: "7x" fails although 7 was read.
bool ParseWhole(const std::string& text, int low, int high, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}
}  // namespace

bool InGameScenes::Names(const std::string& scene) {
    // Without a colon, find gives npos and substr returns the whole text.
    const std::string name = scene.substr(0, scene.find(':'));
    for (const char* known : kScenes)
        if (name == known) return true;
    return false;
}

bool InGameScenes::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (!ParseOptions(scene, error)) return false;
    // The lambda keeps its own copy of the text, since the caller's string may be gone when the
    // scene is built.
    engine.RegisterScene("InGame", [scene] { Build(scene); });
    engine.LoadScene("InGame");
    return true;
}

// Judges only the options and writes error only on refusal; whether the name is known is for Names
// to answer.
bool InGameScenes::ParseOptions(const std::string& scene, std::string& error) {
    const std::vector<std::string> parts = SplitOptions(scene);
    const std::string& name = parts.front();
    int number = 0;
    if (name == "chips-popup") {
        if (parts.size() == 1) return true;
        // Both options or neither: "chips-popup:1:1500" passes and "chips-popup:1" is refused.
        if (parts.size() == 3 && ParseWhole(parts[1], 0, 1, number) && ParseWhole(parts[2], 0, 1'000'000'000, number)) return true;
        error = "chips-popup takes :KIND:AMOUNT (kind 0 coins or 1 chips, amount 0 to 1000000000)";
        return false;
    }
    if (name == "collect-effect") {
        if (parts.size() == 1 || (parts.size() == 2 && ParseWhole(parts[1], 0, 99, number))) return true;
        error = "collect-effect takes :INDEX (0 to 99)";
        return false;
    }
    if (name == "powerup-draw") {
        // Options can be left off only from the end, so "powerup-draw:vip" fails because "vip" is
        // read as the bag count.
        const bool bags = parts.size() < 2 || ParseWhole(parts[1], 0, kMaxBags, number);
        const bool vip = parts.size() < 3 || (parts.size() == 3 && parts[2] == "vip");
        if (bags && vip && parts.size() <= 3) return true;
        error = "powerup-draw takes :BAGS[:vip] (0 to " + std::to_string(kMaxBags) + " bags)";
        return false;
    }
    if (parts.size() == 1) return true;
    error = name + " takes no options";
    return false;
}

void InGameScenes::Build(const std::string& scene) {
    framework::AppStart::StartManagersNow();
    PlayEntry::BuildUiRoot();
    // The text is set after AddComponent returns, which is why it is first read in Start.
    engine::GameObject::Create("InGameScenes")->AddComponent<InGameScenes>()->scene = scene;
}

void InGameScenes::Start() {
    options_ = SplitOptions(scene);
    name_ = options_.front();
    if (name_ == "powerup-draw") {
        if (options_.size() >= 2) ParseWhole(options_[1], 0, kMaxBags, bagsToDraw_);
        // A third part can only be "vip", as ParseOptions lets nothing else through.
        vipBags_ = options_.size() == 3;
    }
}

void InGameScenes::Update() {
    // One countdown serves all scenes; each branch sets its own next wait.
    timer_ -= engine::Time::DeltaTime();
    if (timer_ > 0) return;
    if (name_ == "chips-popup") {
        // Once only: every opening books its chips into the record.
        timer_ = kReopenSeconds;
        if (!chipsShown_) OpenChipsPopup();
        chipsShown_ = true;
    } else if (name_ == "golden-egg") {
        timer_ = kReopenSeconds;
        // Nothing is pushed while the panel can still be found, which keeps it to one at a time.
        if (!UIManager::Instance()->Find(UIPanelType::SmashEggPanel)) SmashEggPanel::PushPanel();
    } else if (name_ == "collect-effect") {
        // Unlike the panels, the effect is shown again without asking whether the last one has
        // ended.
        timer_ = kEffectRepeatSeconds;
        ShowCollectEffect();
    } else if (name_ == "collect-tip") {
        timer_ = kReopenSeconds;
        if (!UIManager::Instance()->Find(UIPanelType::ColloectItemTipPanel))
            UIManager::Instance()->OpenUI(UIPanelType::ColloectItemTipPanel);
    } else if (name_ == "powerup-draw") {
        // A short wait, so bags are drawn at no more than about four a second.
        timer_ = 0.25f;
        OpenPowerupPanel();
    }
}

void InGameScenes::OpenChipsPopup() {
    // These stand when no options are given: 1500 of kind 1, chips.
    int kind = 1;
    int amount = 1500;
    if (options_.size() == 3) {
        ParseWhole(options_[1], 0, 1, kind);
        ParseWhole(options_[2], 0, 1'000'000'000, amount);
    }
    // Both values travel as floats, which hold every whole number up to 16777216; 16777217 would
    // arrive as 16777216.
    ReceiveChipsPanel::OpenReceivePanel({static_cast<float>(kind), static_cast<float>(amount)}, {});
}

void InGameScenes::ShowCollectEffect() {
    int index = 1;
    if (options_.size() == 2) ParseWhole(options_[1], 0, 99, index);
    // From a card cell on the left to the chips counter at the top right.
    CollectEffectAnim::ShowOneCellCollect(UIManager::UIRoot(), {360, 300}, {1180, 700}, index, {});
}

// Opens the panel (again, once it has closed) and draws the bags asked for, one after another.
void InGameScenes::OpenPowerupPanel() {
    engine::GameObject* go = UIManager::Instance()->Find(UIPanelType::PowerupsPanel);
    if (!go) {
        // No bag is drawn in this turn; drawing begins on a later one, when Find returns the
        // panel.
        if (UIManager::Instance()->OpenUI(UIPanelType::PowerupsPanel)) AddDeveloperButtons();
        return;
    }
    auto* panel = go->GetComponent<PowerupsPanel>();
    // A bag is counted off only when PaperBag_Add accepts it; a refused one is tried again on the
    // next turn.
    if (panel && bagsToDraw_ > 0 && panel->PaperBag_Add(vipBags_)) --bagsToDraw_;
}

// Draws from a button leave bagsToDraw_ alone, so they come on top of the bags asked for.
void InGameScenes::DrawBag(bool vip) {
    if (engine::GameObject* go = UIManager::Instance()->Find(UIPanelType::PowerupsPanel))
        if (auto* panel = go->GetComponent<PowerupsPanel>()) panel->PaperBag_Add(vip);
}

// The panel's own draw buttons do nothing; these developer buttons draw, and Back stands in for
// the top bar's back button while no top bar is placed.
void InGameScenes::AddDeveloperButtons() {
    engine::GameObject* root = UIManager::UIRoot();
    // The bar hangs under the UI root, not the panel, so it can still be there when the panel
    // opens again; a second bar would lie on top of it.
    if (!root || root->Find("DevButtons")) return;
    engine::GameObject* bar = engine::GameObject::Create("DevButtons", root);
    bar->Rect().SetAnchors({0, 0}, {0, 0});
    bar->Rect().SetPivot({0, 0});
    bar->Rect().SetAnchoredPosition({12, 12});
    bar->Rect().SetSizeDelta({420, 44});
    struct Entry { const char* caption; void (InGameScenes::*action)(); };
    const Entry entries[] = {{"dev: draw", &InGameScenes::DrawStandard}, {"dev: VIP draw", &InGameScenes::DrawVip},
                             {"dev: back", &InGameScenes::PressBack}};
    float x = 0;
    for (const Entry& entry : entries) {
        engine::GameObject* node = engine::GameObject::Create(entry.caption, bar);
        node->Rect().SetAnchors({0, 0}, {0, 0});
        node->Rect().SetPivot({0, 0});
        node->Rect().SetAnchoredPosition({x, 0});
        node->Rect().SetSizeDelta({132, 40});
        auto* image = node->AddComponent<engine::Image>();
        image->SetColor({0, 0, 0, 0.45f});
        // The delegate is bound to this component, so the component has to live as long as the
        // buttons can be clicked.
        node->AddComponent<engine::Button>()->onClick.Add(engine::Delegate<void()>::Bind(this, entry.action));
        engine::GameObject* label = engine::GameObject::Create("Text", node);
        label->Rect().SetAnchors({0, 0}, {1, 1});
        label->Rect().SetSizeDelta({0, 0});
        auto* text = label->AddComponent<engine::Text>();
        text->SetText(entry.caption);
        text->SetFontSize(18);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // A width of 132 plus a gap of 8: the buttons start at 0, 140 and 280, and the last ends
        // at 412, inside the bar's 420.
        x += 140;
    }
}

// Once the panel has gone, Update opens it again on its next turn and goes on with any bags left.
void InGameScenes::PressBack() {
    if (engine::GameObject* go = UIManager::Instance()->Find(UIPanelType::PowerupsPanel))
        if (auto* panel = go->GetComponent<PowerupsPanel>()) panel->OnGoBackBtn();
}

}  // namespace screens
