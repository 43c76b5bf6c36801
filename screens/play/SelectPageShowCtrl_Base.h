/*
 * Ties two node pointers to the layout paths FourCards and SixCards, so that a derived panel
 * reaches both nodes after one FindObjs call.
 */
#pragma once
// Widget binder of the page selector (the play screen's child "SelectPageShow"); no events.
#include "engine/GameObject.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class SelectPageShowCtrl_Base : public framework::BasePanel {
public:
    engine::GameObject* _fourCards = nullptr;
    engine::GameObject* _sixCards = nullptr;

    static const framework::CtrlBinder<SelectPageShowCtrl_Base>& Binder() {
        using B = SelectPageShowCtrl_Base;
        // Built at the first call and kept; it is given member pointers, not widgets, so one
        // binder can serve any instance.
        static const auto binder = framework::CtrlBinder<B>("SelectPageShowCtrl_Base", "Prefabs/UIPanel/GamePanel")
            .Node(&B::_fourCards, "FourCards")
            .Node(&B::_sixCards, "SixCards");
        return binder;
    }
    static constexpr const char* kNodeInLayout = "SelectPageShow";
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
};

}  // namespace screens
