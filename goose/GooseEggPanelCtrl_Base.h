#pragma once
// Widget binder of the found-item popup (layout "Prefabs/UIPanel/GooseEggPanel"): the picture
// button, its description text and the close button.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace goose {

class GooseEggPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<GooseEggPanelCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnBgClick() {}
    virtual void OnCloseBtnClick() {}

    engine::GameObject* _content = nullptr;
    engine::Button* _bg = nullptr;
    engine::Text* _descript = nullptr;
    engine::Button* _closeBtn = nullptr;
};

}  // namespace goose
