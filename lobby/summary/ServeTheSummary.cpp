/*
 * Installs three callbacks on the shared SummaryHooks object, each forwarding to a lobby class. No
 * bar or popup is created here; that happens when a callback is called. Calling the function again
 * just assigns the same three callbacks once more.
 */
#include "lobby/summary/ServeTheSummary.h"

#include "engine/GameObject.h"
#include "lobby/main/TopBar.h"
#include "lobby/rewards/AwardPuzzlesPanel.h"
#include "lobby/rewards/UpgradePanel.h"
#include "screens/summary/SummaryHooks.h"

namespace lobby {

void ServeTheSummary() {
    screens::SummaryHooks& hooks = screens::SummaryHooks::Get();
    hooks.LoadTopBar = [](engine::GameObject* parent) -> std::optional<screens::SummaryTopBar> {
        TopBar* bar = TopBar::LoadTopBar(parent, TopBar::TopBarType::Setting);
        if (!bar) return std::nullopt;
        screens::SummaryTopBar out;
        out.root = bar->gameObject();
        if (engine::RectTransform* level = bar->xpTf()) out.levelBar = level->gameObject();
        if (engine::RectTransform* chips = bar->chipTf()) out.chipsItem = chips->gameObject();
        // The returned struct can outlive the bar, so the callback captures a Ref and resolves it
        // at each call. Once the bar is destroyed, the call does nothing.
        engine::Ref<TopBar> ref = bar;
        out.FreshUpgradeProcess = [ref](float animTime) {
            if (TopBar* live = ref.Get()) live->FreshUpgradeProcess(animTime);
        };
        return out;
    };
    hooks.TryOpenUpgradePanel = [](std::function<void()> overPanel) { UpgradePanel::TryOpenPanel(std::move(overPanel)); };
    hooks.OpenAwardPuzzlesPanel = [](int bonus, std::function<void()> overPanel) {
        AwardPuzzlesPanel::OpenAwardPuzzlesPanel(bonus, std::move(overPanel));
    };
}

}  // namespace lobby
