#pragma once
// Widget binder of the Niagara Fall background (the layout "Prefabs/ModeBackground/NiagaraFall");
// paths are relative to its root. Binds nothing to events.
#include "engine/GameObject.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class BackAnimInfoCtrl_Base : public framework::BasePanel {
public:
    static inline const std::string kLayoutPath = "Prefabs/ModeBackground/NiagaraFall";
    static const framework::CtrlBinder<BackAnimInfoCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _stonePush = nullptr;
    engine::GameObject* _stone1 = nullptr;
    engine::GameObject* _stone2 = nullptr;
    engine::GameObject* _stone3 = nullptr;
    engine::GameObject* _path_1 = nullptr;  // each path: its node's first and second child
    engine::GameObject* _path_2 = nullptr;
    engine::GameObject* _path_3 = nullptr;
};

}  // namespace modes
