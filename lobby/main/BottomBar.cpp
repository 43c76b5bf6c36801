/*
 * Draws the goose button from the goose game's saved state and opens the hatch-and-feed screen
 * when it is clicked. Awake binds the bar and then the nodes inside the button, and Start draws
 * the first state. After a click that opens the screen, a close handler draws the state again.
 */
#include "lobby/main/BottomBar.h"

#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "goose/GooseryManager.h"
#include "goose/HatchFeedPanel.h"

namespace lobby {

using framework::UT_Helper;

void BottomBar::Awake() {
    // The bar's own buttons must be found first, because the nodes inside the goose button are
    // looked up below it.
    FindObjs();
    InitUIEvent();
    gooseBtn_IC = std::make_unique<GooseBtn_IC>(_gooseBtn ? _gooseBtn->gameObject() : nullptr);
    UT_Helper::SetActive(gooseBtn_IC->self, true);
    if (gooseBtn_IC->goseeArmature) goseeArmature = gooseBtn_IC->goseeArmature->GetComponent<engine::ArmatureComponent>();
    if (gooseBtn_IC->adultGooseArmature)
        adultGooseArmature = gooseBtn_IC->adultGooseArmature->GetComponent<engine::ArmatureComponent>();
    if (_earnBtn) UT_Helper::SetActive(_earnBtn->gameObject(), false);
}

void BottomBar::Start() { RefrenGooseBtnStates(); }

void BottomBar::OnGooseBtnClick() {
    const GooseBtn_IC& ic = *gooseBtn_IC;
    // While the hint to find an egg is visible the click does nothing, not even its sound.
    if (ic.findEgg && ic.findEgg->ActiveInHierarchy()) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    if (goose::HatchFeedPanel::CheckOpenPanel(true, false)) {
        // The handler holds a Ref, so closing the screen after the bar is destroyed does nothing.
        goose::HatchFeedPanel::onClosePane() = [self = engine::MakeRef(this)] {
            if (BottomBar* bar = self.Get()) bar->RefrenGooseBtnStates();
        };
    }
}

void BottomBar::OnEarnBtnClick() { framework::SoundManager::Instance()->TryPlayClickEffect(); }

// Switches the stage nodes off, then turns on the one for the current life stage. Without a save
// mode or a goose it shows the egg hint and returns before the stages are touched.
void BottomBar::RefrenGooseBtnStates() {
    const GooseBtn_IC& ic = *gooseBtn_IC;
    auto* manager = goose::GooseryManager::Instance();
    const auto mode = manager->GetCurrentSaveMode();
    const goose::Goose* current = manager->Goose_ReadOnly();
    if (!mode || !current) {
        UT_Helper::SetActive(ic.findEgg, true);
        return;
    }
    // Either flag selects the rescue look: a frozen egg in place of the normal one and its light,
    // or a sick gosling in place of the animated one. Geese look the same either way.
    const bool needsRescue = mode->isVideoAds || mode->isCost;
    UT_Helper::SetActive(ic.findEgg, false);
    UT_Helper::SetActive(ic.egg, false);
    UT_Helper::SetActive(ic.gosling, false);
    UT_Helper::SetActive(ic.geese, false);
    switch (current->gooseLifeType) {
        case goose::GooseLifeType::Egg:
            UT_Helper::SetActive(ic.egg, true);
            UT_Helper::SetActive(ic.light, !needsRescue);
            UT_Helper::SetActive(ic.normalEgg, !needsRescue);
            UT_Helper::SetActive(ic.frozenEgg, needsRescue);
            break;
        case goose::GooseLifeType::Gosling:
            UT_Helper::SetActive(ic.gosling, true);
            UT_Helper::SetActive(ic.goseeArmature, !needsRescue);
            UT_Helper::SetActive(ic.sickGosee, needsRescue);
            break;
        case goose::GooseLifeType::Geese:
            UT_Helper::SetActive(ic.geese, true);
            break;
        default:
            break;
    }
}

}  // namespace lobby
