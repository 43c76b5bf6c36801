#pragma once
// Widget binder of the Swamp Maze view (the card's child "SwampMazeModeUI"); paths are relative
// to the view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class SwampMazeModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<SwampMazeModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _hole = nullptr;
    engine::RectTransform* _arrow = nullptr;
    engine::Image* _arrowImage = nullptr;
    engine::RectTransform* _generateCellPos = nullptr;
    engine::RectTransform* _boat = nullptr;
    engine::RectTransform* _boatIMask = nullptr;
    engine::Image* _boatImage = nullptr;
    engine::Image* _boatImage_HP2 = nullptr;
    engine::Image* _boatImage_HP1 = nullptr;
    engine::RectTransform* _pacMan = nullptr;
    engine::Image* _pacManImage = nullptr;
    engine::RectTransform* _pacManArmature = nullptr;
    engine::Image* _vortexImage = nullptr;
    engine::RectTransform* _lostCard = nullptr;
};

}  // namespace modes
