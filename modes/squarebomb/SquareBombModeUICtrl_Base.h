#pragma once
// Widget binder of the Square Bomb view (the card's child "SquareBombModeUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class SquareBombModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<SquareBombModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _bombArmature = nullptr;        // template of a blast (an armature)
    engine::RectTransform* _firingBombArmature = nullptr;  // the launcher (an armature)
    engine::Image* _progessInfo = nullptr;                 // the meter (a filled image)
    engine::RectTransform* _gunsightTf = nullptr;          // parent of the gunsights
    engine::Image* _gunsightImage = nullptr;               // template of a gunsight
};

}  // namespace modes
