#pragma once
// Widget binder of the lobby's stage pager (the "LobbyRoomPage" node of the lobby): the strip
// of pages and the two arrow buttons.
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class LobbyRoomPageCtrl_Base : public engine::Component {
public:
    static const framework::CtrlBinder<LobbyRoomPageCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnLeftBtnClick() {}
    virtual void OnRightBtnClick() {}

    engine::RectTransform* _content = nullptr;
    engine::Button* _leftBtn = nullptr;
    engine::Button* _rightBtn = nullptr;

protected:
    void Awake() override {
        FindObjs();
        InitUIEvent();
    }
};

}  // namespace lobby
