/*
 * Ties the fields of the tip panel to nodes of its layout by path, so that the derived panel works
 * with ready pointers. FindObjs fills the fields of one panel from the shared table, and
 * InitUIEvent connects the close button to its handler.
 */
#pragma once
// Widget binder of the collect-item tip panel (layout "Prefabs/UIPanel/ColloectItemTipPanel").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class ColloectItemTipPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<ColloectItemTipPanelCtrl_Base>& Binder() {
        using B = ColloectItemTipPanelCtrl_Base;
        // Built on the first call and then shared by every panel, which works because it holds
        // member pointers and paths, not objects.
        static const auto binder =
            framework::CtrlBinder<B>("ColloectItemTipPanelCtrl_Base", "Prefabs/UIPanel/ColloectItemTipPanel")
                .Node(&B::_card_Colloect, "Content/BG/BingoDisPlay/Card_Colloect")
                .Node(&B::_addCellBoardTo, "Content/BG/BingoDisPlay/Card_Colloect/AddCellBoardTo")
                .Node(&B::_collect, "Content/BG/BingoDisPlay/Card_Colloect/ExtraInfo/Collect")
                .Node(&B::_powerStartPos, "Content/BG/BingoDisPlay/PowerStartPos")
                .Click(&B::_close, "Content/Close", &B::OnCloseClick);
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // Virtual, so the click bound through this base reaches the derived panel's override.
    virtual void OnCloseClick() {}

    // These stay null until FindObjs has run.
    engine::GameObject* _card_Colloect = nullptr;
    engine::GameObject* _addCellBoardTo = nullptr;
    engine::GameObject* _collect = nullptr;
    engine::GameObject* _powerStartPos = nullptr;
    engine::Button* _close = nullptr;
};

}  // namespace screens
