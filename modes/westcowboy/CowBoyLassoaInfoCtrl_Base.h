#pragma once
// Widget binder of the West Cowboy lasso rig (the card's "CardBottom/CowBoyLassoaInfo"); paths
// are relative to the rig's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class CowBoyLassoaInfoCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<CowBoyLassoaInfoCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _boy = nullptr;            // the throwing cowboy; bound means the rig is bound
    engine::RectTransform* _aimBuff = nullptr;
    engine::RectTransform* _judgeAngle = nullptr;  // read only by DebugRota
    engine::RectTransform* _cellStayAim = nullptr; // where a caught cell is carried to
    engine::RectTransform* _arm = nullptr;         // its pivot is the centre of every angle
    engine::RectTransform* _lassoFace = nullptr;   // the flying loop
    engine::RectTransform* _rope = nullptr;        // its width is the rope's length
    engine::RectTransform* _ropeTopPoint = nullptr;
    engine::GameObject* _lassoFace_X = nullptr;    // a caught cell hangs here
};

}  // namespace modes
