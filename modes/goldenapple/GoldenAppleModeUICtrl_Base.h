#pragma once
// Widget binder of the Golden Apple view (the card's child "GoldenAppleModeUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class GoldenAppleModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GoldenAppleModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _growTree = nullptr;
    engine::GameObject* _fadeChangeAnim = nullptr;     // the tree picture and its cross-fade
    engine::GameObject* _kettlePos = nullptr;          // parent of the flying kettles
    engine::Image* _kettleIcon = nullptr;              // the kettle template, hidden
    engine::RectTransform* _wateringTf = nullptr;      // where the kettles fly to
    engine::GameObject* _wateringArmature = nullptr;   // the watering template, hidden
};

}  // namespace modes
