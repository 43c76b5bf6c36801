#pragma once
// Widget binder of the Vegas view (the card's child "VegasModeUI"); paths are relative to the
// view's node. Binds nothing to events.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class VegasModeUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<VegasModeUICtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::GameObject* greenCell() const { return _greenCell; }
    engine::RectTransform* player() const { return _player; }
    engine::GameObject* stone() const { return _stone; }
    engine::RectTransform* hotel() const { return _hotel; }

    engine::GameObject* _greenCell = nullptr;        // template of a green tile
    engine::RectTransform* _generateCellPos = nullptr;  // parent of tiles and stones
    engine::GameObject* _stone = nullptr;            // template of a stone
    engine::RectTransform* _hotel = nullptr;
    engine::RectTransform* _player = nullptr;
    engine::GameObject* _playerBackArmature = nullptr;
    engine::GameObject* _playerRightArmature = nullptr;
    engine::GameObject* _playerFrontArmature = nullptr;
    engine::GameObject* _playerLeftArmature = nullptr;
};

}  // namespace modes
