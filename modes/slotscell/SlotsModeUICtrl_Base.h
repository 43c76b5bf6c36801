#pragma once
// Widget binder of the Slots Cell view (the card's child "SlotsModeUI"); paths are relative to
// the view's node. Binds nothing to events.
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class SlotsModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<SlotsModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _smallMachine = nullptr;
    engine::Image* _slotsChipIcon = nullptr;
    engine::RectTransform* _rwardPanel = nullptr;
    engine::Image* _powerIcon = nullptr;
    engine::Text* _rewardCount = nullptr;
};

}  // namespace modes
