#pragma once
// Widget binder of the Viral Collapse view (the card's child "SerumVirusMode"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/ArmatureComponent.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class ViralCollapseModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<ViralCollapseModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _serumIcon = nullptr;                 // shown at the winning daub
    engine::RectTransform* _virusIcon = nullptr;                 // template of a covering icon
    engine::ArmatureComponent* _serumGetAnim = nullptr;          // the serum of the win
    engine::ArmatureComponent* _virusSourcesAnim = nullptr;      // the source on the centre
    engine::ArmatureComponent* _virusTextArmature = nullptr;     // the looping caption
    engine::RectTransform* _virusIconPos = nullptr;              // parent of the covering icons
};

}  // namespace modes
