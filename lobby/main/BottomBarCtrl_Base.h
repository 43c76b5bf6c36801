#pragma once
// Widget binder of the lobby's bottom bar (the "BottomBar" node of the lobby): the goose button
// with the pictures of each goose stage, and the earn button (hidden).
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class BottomBarCtrl_Base : public engine::Component {
public:
    static const framework::CtrlBinder<BottomBarCtrl_Base>& Binder();

    // The goose button's pictures, built from the button's node.
    class GooseBtn_IC {
    public:
        explicit GooseBtn_IC(engine::GameObject* item);
        static const framework::CtrlBinder<GooseBtn_IC>& Binder();

        engine::GameObject* self = nullptr;
        engine::GameObject* egg = nullptr;
        engine::GameObject* light = nullptr;
        engine::GameObject* normalEgg = nullptr;
        engine::GameObject* frozenEgg = nullptr;
        engine::GameObject* findEgg = nullptr;
        engine::GameObject* gosling = nullptr;
        engine::GameObject* sickGosee = nullptr;
        engine::GameObject* goseeArmature = nullptr;
        engine::GameObject* geese = nullptr;
        engine::GameObject* adultGooseArmature = nullptr;
    };

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnGooseBtnClick() {}
    virtual void OnEarnBtnClick() {}

    engine::Button* _gooseBtn = nullptr;
    engine::Button* _earnBtn = nullptr;
    engine::GameObject* _earnAnim = nullptr;
};

}  // namespace lobby
