#pragma once
// Widget binder of the Liberty view (the card's "CardBottom" node, under the cells); paths are
// relative to that node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class LibertyModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<LibertyModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _statuteIcon = nullptr;  // template of the flying statue, hidden
    engine::RectTransform* _torchIcon = nullptr;    // template of the flying torch, hidden
    engine::Text* _statuteAmount = nullptr;
    engine::Text* _torchAmount = nullptr;
    engine::RectTransform* _lever = nullptr;        // the balance beam
    engine::RectTransform* _trayLeft = nullptr;     // statues; slots "ItemPos_1".."ItemPos_3"
    engine::RectTransform* _trayRight = nullptr;    // torches; the same slots
};

}  // namespace modes
