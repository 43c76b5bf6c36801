/*
 * Runs a two-stop tour as a chain of delayed steps: frame arrives, bubble shows, taps open, tap
 * hides the bubble, next stop. InitBase must come first, since it finds the widgets that
 * StartShowPowerUps checks. The tap guard and the stop counter id are shared by both stops, and
 * EndTour is the single exit that stores the progress and calls the summary back.
 */
#include "lobby/tutorial/GuideHintShopUI.h"

#include "framework/sound/SoundManager.h"
#include "lobby/main/TopBar.h"
#include "lobby/tutorial/GuideFrame.h"
#include "lobby/tutorial/GuideManager.h"

namespace lobby {

void GuideHintShopUI::InitBase(std::function<void()> over) {
    // A repeated call replaces only the end action; the click handlers are not connected a second
    // time.
    if (!initialised_) {
        FindObjs();
        InitUIEvent();
        initialised_ = true;
    }
    overGuideUI = std::move(over);
}

void GuideHintShopUI::SetClickable(bool on) {
    if (_clickBtn) _clickBtn->SetInteractable(on);
}

bool GuideHintShopUI::StartShowPowerUps(TopBar* topBar) {
    // Checked before any state changes, so a false result leaves the overlay as it was.
    if (!topBar || !topBar->_item_Powerups || !topBar->_item_Chips || !_hollowOutTf) return false;
    SetClickable(false);
    GuideFrame::SetShown(_showPowerText, false);
    GuideFrame::SetShown(_showChipsText, false);
    currentTopBar = topBar;
    onHightClickEvent = [] {};
    aimaPower = GuideFrame::AnimationOf(_showPowerText);
    GuideFrame::MoveOnto(&_hollowOutTf->gameObject()->Rect(), topBar->_item_Powerups, [self = engine::MakeRef(this)] {
        if (GuideHintShopUI* live = self.Get()) live->OnPowerArrived();
    });
    return true;
}

void GuideHintShopUI::OnPowerArrived() {
    GuideFrame::ShowBubble(_showPowerText, aimaPower);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] {
        GuideFrame::SetShown(_guideArrowPower, true);
        SetClickable(true);
    });
}

void GuideHintShopUI::OnClickBtnClick() {
    // The guard stays down from the first tap until the chips bubble has been up for the delay, so
    // extra taps in between cannot skip a stop.
    if (!onceClickJustWaitSolvtion) return;
    onceClickJustWaitSolvtion = false;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // id is 0 for the first accepted tap (power-ups) and 1 for the second (chips).
    if (id == 0) HidePowerBubble();
    else HideChipsBubble();
    ++id;
}

void GuideHintShopUI::HidePowerBubble() {
    GuideFrame::HideBubble(aimaPower);
    GuideFrame::SetShown(_guideArrowPower, false);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] {
        GuideFrame::SetShown(_showPowerText, false);
        StartChips();
    });
}

void GuideHintShopUI::StartChips() {
    SetClickable(false);
    GuideFrame::SetShown(_showPowerText, false);
    GuideFrame::SetShown(_showChipsText, false);
    GuideFrame::SetShown(gameObject(), true);
    aimaChips = GuideFrame::AnimationOf(_showChipsText);
    onHightClickEvent = [] {};
    // The bar is looked up again because it may have been destroyed since the tour began.
    TopBar* bar = currentTopBar.Get();
    if (!bar || !bar->_item_Chips) {
        // The summary's bar is gone: nothing left to show, the tour ends.
        EndTour();
        return;
    }
    GuideFrame::MoveOnto(&_hollowOutTf->gameObject()->Rect(), bar->_item_Chips, [self = engine::MakeRef(this)] {
        if (GuideHintShopUI* live = self.Get()) live->OnChipsArrived();
    });
}

void GuideHintShopUI::OnChipsArrived() {
    GuideFrame::ShowBubble(_showChipsText, aimaChips);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] {
        onceClickJustWaitSolvtion = true;
        SetClickable(true);
        GuideFrame::SetShown(_guideArrowChips, true);
    });
}

void GuideHintShopUI::HideChipsBubble() {
    GuideFrame::HideBubble(aimaChips);
    GuideFrame::SetShown(_guideArrowChips, false);
    GuideFrame::After(this, GuideFrame::kEndSeconds, [this] {
        GuideFrame::SetShown(_showChipsText, false);
        EndTour();
    });
}

void GuideHintShopUI::EndTour() {
    GuideFrame::SetShown(gameObject(), false);
    // Stores step 6 before the end action runs, so that action already sees the tour as passed.
    GuideManager::Instance()->EndGuideStepBackID(5);
    // Moved out and cleared first, so the end action cannot run twice.
    auto over = std::move(overGuideUI);
    overGuideUI = {};
    if (over) over();
    engine::Object::Destroy(gameObject());
}

}  // namespace lobby
