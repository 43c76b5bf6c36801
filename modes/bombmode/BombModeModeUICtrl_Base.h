#pragma once
// Widget binder of the Bomb Mode view (the card's child "BombModeModeUI"); paths are relative
// to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class BombModeModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<BombModeModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _bombAnimTf = nullptr;  // template of one explosion; its first child plays it
    engine::Image* _bombIcon = nullptr;         // template of the bomb picture
    engine::GameObject* _bombIconTf = nullptr;  // parent of the bomb pictures
};

}  // namespace modes
