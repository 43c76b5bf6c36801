/*
 * Ties the five overlay pointers to their node names through one static binder, which FindObjs
 * applies to an instance.
 */
#pragma once
// Widget binder of the countdown overlay "Prefabs/UIPanel/CountDownUI": five nodes, no events.
#include "engine/GameObject.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

// The pointers stay null until FindObjs runs, and the derived overlay checks them before use.
class CountDownUICtrl_Base : public framework::BasePanel {
public:
    engine::GameObject* _countdown3 = nullptr;
    engine::GameObject* _countdown2 = nullptr;
    engine::GameObject* _countdown1 = nullptr;
    engine::GameObject* _countdown_go = nullptr;
    engine::GameObject* _readly = nullptr;

    // Built on the first call and then shared by all instances; since it stores member pointers,
    // the same binder can fill any overlay object.
    static const framework::CtrlBinder<CountDownUICtrl_Base>& Binder() {
        using B = CountDownUICtrl_Base;
        static const auto binder = framework::CtrlBinder<B>("CountDownUICtrl_Base", "Prefabs/UIPanel/CountDownUI")
            .Node(&B::_countdown3, "countdown3")
            .Node(&B::_countdown2, "countdown2")
            .Node(&B::_countdown1, "countdown1")
            .Node(&B::_countdown_go, "countdown_go")
            .Node(&B::_readly, "Readly");
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
};

}  // namespace screens
