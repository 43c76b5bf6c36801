/*
 * Shows a box with its price and plays its opening as a timed chain. InitBoxInfo sets the resting
 * state; TryOpenBox starts the opening animation and schedules ShowRewards, which lays out the
 * rows and schedules the caller's callback. Both entry points bind the widgets first, so neither
 * depends on the other for that.
 */
#include "modes/openchest/BoxController.h"

#include "framework/helpers/RandTools.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"

namespace modes {

using framework::RandTools;
using framework::UT_Helper;

void BoxController::Bind() {
    // Later calls return here, so the child lookup runs once per widget.
    if (bound_) return;
    FindObjs();
    hadBoxOpen = _had_Box ? _had_Box->GetComponent<engine::Animator>() : nullptr;
    bound_ = true;
}

void BoxController::InitBoxInfo(int boxCount) {
    Bind();
    currentHadBox = boxCount > 0;
    UT_Helper::SetActive(_had_Box, currentHadBox);
    UT_Helper::SetActive(_no_Box, !currentHadBox);
    // The empty state needs none of the parts below, which all belong to the box.
    if (!currentHadBox) return;
    UT_Helper::SetActive(_animLight, false);
    UT_Helper::SetActive(_box_Open, false);
    UT_Helper::SetActive(_boxReward, false);
    // Three boxes give the label "x3".
    if (engine::GameObject* price = _text_boxPrice ? _text_boxPrice->Find("needKeys_Num") : nullptr)
        if (auto* label = price->GetComponent<engine::Text>()) label->SetText("x" + std::to_string(boxCount));
    if (engine::Animator* player = hadBoxOpen.Get()) player->Play(kSwingState);
}

void BoxController::TryOpenBox(int boxCount, std::function<void()> overAnim) {
    Bind();
    // The row template must be hidden before copying, so that a copy stays unseen until it has
    // been filled.
    UT_Helper::SetActive(_boxReward, false);
    if (engine::Animator* player = hadBoxOpen.Get()) player->Play(kOpenState);
    // The widget may be destroyed during the delay, so the callback checks a Ref before it calls
    // ShowRewards.
    engine::Ref<BoxController> self = this;
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [self, boxCount, overAnim] {
            if (BoxController* box = self.Get()) box->ShowRewards(boxCount, overAnim);
        }, kRewardsDelay);
}

void BoxController::ShowRewards(int boxCount, std::function<void()> overAnim) {
    if (_boxReward)
        for (int i = 0; i < boxCount; ++i) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*_boxReward, _boxReward->Parent(), false);
            BoxReward_IC reward(copy);
            // A non-zero draw hides the coin icon and takes the small amount; zero hides the chip
            // icon and takes the 200 to 600 range.
            const bool coinHidden = RandTools::GetSimpleRandomRange(0, 2) != 0;
            const int amount = coinHidden ? RandTools::GetSimpleRandomRange(4, 6) : RandTools::GetSimpleRandomRange(200, 600);
            UT_Helper::SetActive(coinHidden ? reward.icon_Coin : reward.icon_Chip, false);
            if (reward.amount) reward.amount->SetText(std::to_string(amount));
            copy->SetActive(true);
        }
    // Outside the loop and the template check, so the callback is scheduled even when no row was
    // laid out, as with a boxCount of 0.
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [overAnim] { framework::SomeExtend::MyInvoke(overAnim); }, kEndDelay);
}

}  // namespace modes
