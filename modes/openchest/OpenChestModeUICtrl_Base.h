#pragma once
// Widget binder of the Open Chest view (the card's child "OpenChestModeUI"); paths are relative
// to the view's node. Binds nothing to events.
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class OpenChestModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<OpenChestModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _box = nullptr;             // parent of the five chests
    engine::RectTransform* _keys = nullptr;            // parent of the key images "Key_1".."Key_5"
    engine::RectTransform* _itemMoveParent = nullptr;  // parent of the five letter places
};

}  // namespace modes
