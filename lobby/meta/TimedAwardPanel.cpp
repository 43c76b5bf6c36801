/*
 * Binds the widgets, then on arrival starts a delay that pops the top panel unless a close tap
 * came first.
 */
#include "lobby/meta/TimedAwardPanel.h"

#include "framework/panels/UIManager.h"
#include "framework/panels/UT_Helper.h"

namespace lobby {

void TimedAwardPanel::Awake() {
    Bind();
    _delegateFillInfo = framework::MessageCenter::DelMessageDelivery::Bind(this, &TimedAwardPanel::Delegate_FillInfo);
}

void TimedAwardPanel::OnSlideArrived() {
    framework::UT_Helper::DelayToInvokeDo(this, [self = engine::MakeRef(this)] {
        TimedAwardPanel* live = self.Get();
        if (live && !live->_finishing) framework::UIManager::Instance()->PopPanel();
    }, _showTimeLength);
}

void TimedAwardPanel::OnClickClose() {
    // Set before the pop, so the pending delay does not close another panel later.
    _finishing = true;
    framework::UIManager::Instance()->PopPanel();
}

}  // namespace lobby
