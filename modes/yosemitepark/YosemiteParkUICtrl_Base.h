#pragma once
// Widget binder of the Yosemite Park view (the card's child "YosemiteParkUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class YosemiteParkUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<YosemiteParkUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::Image* _barFill = nullptr;  // the precipitation bar, drawn by its fill amount
    engine::GameObject* _frozenArmature = nullptr;
    engine::GameObject* _frozenImage = nullptr;
    engine::GameObject* _countDown = nullptr;
    engine::GameObject* _lockCardRay = nullptr;
};

}  // namespace modes
