#pragma once
// Widget binder of the Golden Bridge view (the card's child "GoldenBridgeMode"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class GoldenBridgeModeCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GoldenBridgeModeCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _iconPosition = nullptr;  // parent of the icon and arrow copies
    engine::Image* _uPIcon = nullptr;                // template of the UP icon, hidden
    engine::Image* _downIcon = nullptr;              // template of the DOWN icon, hidden
    engine::RectTransform* _flag = nullptr;          // on the top step while the card plays
    engine::RectTransform* _staircase = nullptr;
    engine::ArmatureComponent* _playerArmature = nullptr;  // the climber ("up" and "down")
    engine::RectTransform* _aimImage = nullptr;      // on the top step once the card is won
    engine::RectTransform* _downArmature = nullptr;  // template of the DOWN arrow animation
    engine::RectTransform* _upArmature = nullptr;    // template of the UP arrow animation
};

}  // namespace modes
