#pragma once
// Widget binder of the Find Export view (the card's child "FindExportModeUI"); paths are
// relative to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class FindExportModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<FindExportModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* _lcCellImage = nullptr;     // template of an open-ground tile
    engine::Image* _arrowImage = nullptr;           // template of an arrow
    engine::RectTransform* _lcCellImagePos = nullptr;  // parent of the tiles
    engine::RectTransform* _arrowPos = nullptr;     // parent of the arrows
    engine::GameObject* _lostImage = nullptr;       // the lost cover
};

}  // namespace modes
