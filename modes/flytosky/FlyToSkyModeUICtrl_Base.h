#pragma once
// Widget binder of the Fly To Sky view (the card's child "FlyToSkyModeUI"); paths are relative
// to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class FlyToSkyModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<FlyToSkyModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _growArrowCellInfo = nullptr;
    engine::GameObject* _growArrow_Cell = nullptr;  // the arrow image template, hidden
    engine::GameObject* _smallCell = nullptr;       // parent of the small arrows
    engine::GameObject* _bigCell = nullptr;         // parent of the merged arrows, drawn over them
    engine::GameObject* _growArrowList = nullptr;   // images that stay hidden
    engine::GameObject* _balloonArmature = nullptr;
};

}  // namespace modes
