#pragma once
// Widget binder of the World Tree view (the node "WorldTreeModeUI" between the card's ground and
// its cells); paths are relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/ArmatureComponent.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class WorldTreeModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<WorldTreeModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::ArmatureComponent* _treeSmallArmature = nullptr;  // the sapling
    engine::RectTransform* _tree_2 = nullptr;                 // the five grown stages
    engine::RectTransform* _tree_3 = nullptr;
    engine::RectTransform* _tree_4 = nullptr;
    engine::RectTransform* _tree_5 = nullptr;
    engine::RectTransform* _tree_6 = nullptr;
};

}  // namespace modes
