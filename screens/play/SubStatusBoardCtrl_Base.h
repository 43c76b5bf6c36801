/*
 * Binds the number board's widgets to layout paths and routes its two inputs, the hide button and
 * the auto-click switch, to virtual handlers that do nothing here. A derived class calls FindObjs
 * first, which fills the pointers, then InitUIEvent, which hooks up the handlers, and overrides
 * the handlers it needs.
 */
#pragma once
// Widget binder of the number board (the top bar's child "SubStatusBoard").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class SubStatusBoardCtrl_Base : public framework::BasePanel {
public:
    engine::GameObject* _board = nullptr;
    engine::Button* _hidleBtn = nullptr;
    engine::Image* _hidleArrow = nullptr;
    engine::GameObject* _overallStatus = nullptr;
    engine::GameObject* _addto = nullptr;
    engine::GameObject* _subStatusBoardHidePos = nullptr;
    engine::Toggle* _switchAutoClick = nullptr;

    static const framework::CtrlBinder<SubStatusBoardCtrl_Base>& Binder() {
        using B = SubStatusBoardCtrl_Base;
        // The hide position and the switch are siblings of Board, not children, so they stay where
        // they are when the board slides; the hide button and its arrow travel with it.
        static const auto binder = framework::CtrlBinder<B>("SubStatusBoardCtrl_Base", "Prefabs/UIPanel/GamePanel")
            .Node(&B::_board, "Board")
            .Click(&B::_hidleBtn, "Board/HidleBtn", &B::OnHidleBtnClick)
            .Node(&B::_hidleArrow, "Board/HidleBtn/hidleArrow")
            .Node(&B::_overallStatus, "Board/OverallStatus")
            .Node(&B::_addto, "Board/OverallStatus/addto")
            .Node(&B::_subStatusBoardHidePos, "SubStatusBoardHidePos")
            .Toggled(&B::_switchAutoClick, "SwitchAutoClick", &B::OnSwitchAutoClickValueChanged);
        return binder;
    }
    // The node the binder's paths start from, inside the play screen's layout.
    static constexpr const char* kNodeInLayout = "GameTopBar/SubStatusBoard";
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnHidleBtnClick() {}
    virtual void OnSwitchAutoClickValueChanged(bool isOn) { (void)isOn; }
};

}  // namespace screens
