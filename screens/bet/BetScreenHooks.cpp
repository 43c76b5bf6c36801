/*
 * Routes the bet screen's requests to whichever hooks have been filled, and supplies a fallback
 * for those that have not. Each Call function looks its hook up again on the running engine, so a
 * hook filled later takes effect from the next call.
 */
#include "screens/bet/BetScreenHooks.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/bet/BetTopBar.h"

namespace screens {

namespace {
// The stored tutorial step once the tutorial is over.
constexpr int kBetGuideFinished = 7;
}  // namespace

BetScreenHooks& BetScreenHooks::Get() { return engine::Engine::Local<BetScreenHooks>(); }

engine::RectTransform* BetScreenHooks::CallLoadTopBar(engine::GameObject* parent, std::function<void()> onBack) {
    // onBack is moved in one branch only: a filled hook returns here, so the fallback below still
    // receives an intact callback.
    if (const auto& hook = Get().LoadTopBar) return hook(parent, std::move(onBack));
    return BetTopBar::Load(parent, std::move(onBack));
}

void BetScreenHooks::CallOpenChipsShop() {
    if (const auto& hook = Get().OpenChipsShop) return hook();
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::ShopPanel);
}

int BetScreenHooks::CallGuideIndex() {
    const auto& hook = Get().GuideIndex;
    return hook ? hook() : kBetGuideFinished;
}

void BetScreenHooks::CallStartGuideStep(int step) {
    if (const auto& hook = Get().StartGuideStep) hook(step);
}

bool BetScreenHooks::CallHadPanelGuideKey(const std::string& key) {
    if (const auto& hook = Get().HadPanelGuideKey) return hook(key);
    auto& record = data::RecordManager::Instance();
    // Read before the write below: the first call finds a value other than 1 and returns true, the
    // second finds 1 and returns false.
    const bool first = record.GetKeyValue(key) != 1;
    record.SetKeyValue(key, 1);
    return first;
}

void BetScreenHooks::CallShowCloseHint(engine::RectTransform* target, std::function<void()> onTap, bool showPowerArrow) {
    // Without a hook onTap is dropped and never runs.
    if (const auto& hook = Get().ShowCloseHint) hook(target, std::move(onTap), showPowerArrow);
}

}  // namespace screens
