/*
 * Ties four child nodes of a tips layout to typed pointers by path. Binder describes the links
 * once, FindObjs uses it to fill the pointers of one panel, and InitUIEvent uses it to connect the
 * click.
 */
#pragma once
// Widget binder of the tips panels ("Prefabs/StageTips/StageTipsBase" and the per-mode
// "Prefabs/StageTips/<Mode>Tips"): title, close button, demo card holder, description.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class StageTipsBaseCtrl_Base : public framework::BasePanel {
public:
    engine::Text* _tile = nullptr;
    engine::Button* _closeBtn = nullptr;
    engine::GameObject* _cardPage = nullptr;
    engine::Text* _tipsInfo = nullptr;

    static const framework::CtrlBinder<StageTipsBaseCtrl_Base>& Binder() {
        using B = StageTipsBaseCtrl_Base;
        // The table stores member pointers rather than objects, so this single static copy, built
        // on first use, serves every panel. The node paths must match the layouts.
        static const auto binder = framework::CtrlBinder<B>("StageTipsBaseCtrl_Base", "Prefabs/StageTips/StageTipsBase")
            .Node(&B::_tile, "Content/BG/Tile")
            .Click(&B::_closeBtn, "Content/BG/CloseBtn", &B::OnCloseBtnClick)
            .Node(&B::_cardPage, "Content/BG/CardPage")
            .Node(&B::_tipsInfo, "Content/BG/TipsInfo");
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // The click is bound through this virtual member, so a subclass's override receives the tap.
    virtual void OnCloseBtnClick() {}
};

}  // namespace screens
