#pragma once
// Widget binder of the Niagara Fall view (the card's child "NiagaraFallModeUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class NiagaraFallModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<NiagaraFallModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _lockBallHead = nullptr;      // holder of the run's ball views
    engine::GameObject* _fishLeapArmature = nullptr;
};

}  // namespace modes
