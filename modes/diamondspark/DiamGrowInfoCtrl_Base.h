#pragma once
// Widget binder of one Diamonds Park column counter (a child of the card's "CardBottom"); paths
// are relative to the counter's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class DiamGrowInfoCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<DiamGrowInfoCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _lightUI = nullptr;          // the glow of a full counter
    engine::RectTransform* _diamIconSmall_1 = nullptr;  // first diamond; template of the flying one
    engine::RectTransform* _diamIconSmall_2 = nullptr;  // where the second diamond lands
    engine::RectTransform* _diamIconBig = nullptr;      // the merged diamond
    engine::Text* _progessText = nullptr;               // "n/2"
    engine::RectTransform* _megraParticl = nullptr;     // the merge effect
};

}  // namespace modes
