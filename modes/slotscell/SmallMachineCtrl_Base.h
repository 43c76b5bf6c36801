#pragma once
// Widget binder of the slot machine view (the node "SmallMachine" of a Slots Cell card); paths
// are relative to the machine's node. Binds nothing to events.
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class SmallMachineCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<SmallMachineCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _bar = nullptr;
    engine::RectTransform* _reels = nullptr;
    engine::RectTransform* _reelsLight = nullptr;
};

}  // namespace modes
