#pragma once
// Widget binder of the Whac-a-Mole view (the card's child "WhacaMoleModeUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class WhacaMoleModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<WhacaMoleModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _holeIcon = nullptr;      // template of a hole
    engine::RectTransform* _moleFadeTf = nullptr;    // the mole's holder, moved from cell to cell
    engine::RectTransform* _moleFadeAnim = nullptr;  // the mole (an armature)
    engine::RectTransform* _itemParent = nullptr;    // parent of the holes
    engine::RectTransform* _hammer = nullptr;        // the hammer (with its own clip)
};

}  // namespace modes
