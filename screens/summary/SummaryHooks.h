#pragma once
// What the round summary asks of the layers built above it (the lobby's top bar and popups, the
// goose side game, the tutorial, the developer entry). Each layer fills its hooks when it
// registers; they are held per engine. Until a hook is filled the summary still pays, shows and
// leaves: no top bar is shown (the icons fly to its place holder), no level-up or puzzle popup
// opens (their after-action runs at once), no goose screen opens, no tutorial hint is shown.
#include <functional>
#include <optional>

#include "engine/GameObject.h"

namespace screens {

// The top bar the summary loads into its place holder.
struct SummaryTopBar {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> levelBar;   // the experience icons fly here
    engine::Ref<engine::GameObject> chipsItem;  // the chip icons fly here
    // Sets the level text and bar to the record's progress, tweened over animTime (<= 0: at once).
    std::function<void(float animTime)> FreshUpgradeProcess;
};

struct SummaryHooks {
    // Loads the top bar (settings form, no back action) under parent; nullopt when there is none.
    std::function<std::optional<SummaryTopBar>(engine::GameObject* parent)> LoadTopBar;
    // The level-up check and popup: overPanel runs when the popup closes, at once without a level-up.
    std::function<void(std::function<void()> overPanel)> TryOpenUpgradePanel;
    // The puzzle reward popup for a completed step; overPanel runs when it is collected.
    std::function<void(int bonus, std::function<void()> overPanel)> OpenAwardPuzzlesPanel;
    // nullopt: the player has no goose; true: it is still an egg.
    std::function<std::optional<bool>()> GooseIsEgg;
    // Opens the goose screen when it should open itself, and makes the next automatic check skip.
    std::function<void()> CheckOpenGoosePanel;
    // The tutorial's shop step (step 5) when it is due: shown on the top bar, endAction runs when
    // it ends. False when the step is not due (endAction is then the caller's to run).
    std::function<bool(const SummaryTopBar* topBar, std::function<void()> endAction)> StartShopGuide;
    // Points the close hint at target; onTap runs once when the highlight is tapped. False when
    // the tutorial has no such overlay.
    std::function<bool(engine::RectTransform* target, std::function<void()> onTap)> ShowCloseHint;
    // Continue when no bet screen ships: starts the next round another way; false when it cannot.
    std::function<bool()> StartNextRoundWithoutBetScreen;

    // The hooks of the running engine.
    static SummaryHooks& Get();
};

}  // namespace screens
