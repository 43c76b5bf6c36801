/*
 * Holds the popup's widget pointers and fills them through the shared binder. FindObjs sets the
 * pointers and InitUIEvent wires the tap; the derived popup calls them in that order from its
 * Awake.
 */
#pragma once
// Widget binder of the puzzle reward popup (layout "Prefabs/UIPanel/AwardPuzzlesPanel").
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class AwardPuzzlesPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<AwardPuzzlesPanelCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnCollectBtnClick() {}

    // Null until FindObjs has run.
    engine::Text* _chipsAmount = nullptr;
    engine::Text* _rewardDes = nullptr;
    engine::Button* _collectBtn = nullptr;
};

}  // namespace lobby
