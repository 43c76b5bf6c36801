#pragma once
// Widget binder of the lobby's free bonus (layout "Prefabs/Lobby/FreeBonus"). A plain component,
// not a panel: FindObjs binds the widget's children, InitUIEvent wires the collect button.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class FreeBonusCtrl_Base : public engine::Component {
public:
    static const framework::CtrlBinder<FreeBonusCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnBtn_CollectClick() {}

    engine::GameObject* _giftBoxArmature = nullptr;
    engine::Text* _displayTextInfo = nullptr;
    engine::Button* _btn_Collect = nullptr;
    engine::GameObject* _cFXM_Firework_Orange = nullptr;
    engine::GameObject* _jumpToAnim = nullptr;
    engine::GameObject* _progessDis = nullptr;
    engine::Image* _fill = nullptr;
    engine::GameObject* _jumpFrom = nullptr;
    engine::GameObject* _chipsIcon = nullptr;
};

}  // namespace lobby
