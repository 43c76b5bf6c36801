#include "lobby/rewards/RegisterRewards.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "lobby/rewards/AwardPuzzlesPanel.h"
#include "lobby/rewards/FreeBonus.h"
#include "lobby/rewards/UpgradePanel.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/summary/SummaryHooks.h"

namespace lobby {

void RegisterRewards() {
    engine::ComponentRegistry::Register<FreeBonus>("FreeBonus");
    engine::ComponentRegistry::Register<UpgradePanel>("UpgradePanel");
    engine::ComponentRegistry::Register<AwardPuzzlesPanel>("AwardPuzzlesPanel");
    framework::BinderRegistry::Add(FreeBonusCtrl_Base::Binder());
    framework::BinderRegistry::Add(UpgradePanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(AwardPuzzlesPanelCtrl_Base::Binder());
    // The round summary offers the level-up and shows a finished puzzle step through these.
    screens::SummaryHooks& summary = screens::SummaryHooks::Get();
    summary.TryOpenUpgradePanel = [](std::function<void()> overPanel) { UpgradePanel::TryOpenPanel(std::move(overPanel)); };
    summary.OpenAwardPuzzlesPanel = [](int bonus, std::function<void()> overPanel) {
        AwardPuzzlesPanel::OpenAwardPuzzlesPanel(bonus, std::move(overPanel));
    };
    // The round bot's report line also counts the chips a level-up paid during the summary, so
    // that a round's chips add up: after = before - stake + credited + levelUpChips.
    screens::PlayScreenHooks& play = screens::PlayScreenHooks::Get();
    play.RoundReportExtras = [earlier = play.RoundReportExtras] {
        nlohmann::ordered_json extras = earlier ? earlier() : nlohmann::ordered_json::object();
        extras["levelUpChips"] = UpgradePanel::TakeChipsPaid();
        return extras;
    };
}

}  // namespace lobby
