#pragma once
// Widget binder of the play screen: binds the top bar node and wires nothing. The play screen
// itself does not use it.
#include "engine/GameObject.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class GamePanelCtrl_Base : public framework::BasePanel {
public:
    engine::GameObject* _gameTopBar = nullptr;

    static const framework::CtrlBinder<GamePanelCtrl_Base>& Binder() {
        static const auto binder = framework::CtrlBinder<GamePanelCtrl_Base>("GamePanelCtrl_Base", "Prefabs/UIPanel/GamePanel")
            .Node(&GamePanelCtrl_Base::_gameTopBar, "GameTopBar");
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
};

}  // namespace screens
