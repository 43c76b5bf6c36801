#pragma once
// Widget binder of the top bar (layout "Prefabs/UIPanel/TopBar"): the level bar, the chips and
// power-up counters with their plus buttons, and the settings and back buttons.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class TopBarCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<TopBarCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnAddChipsBtnClick() {}
    virtual void OnAddPowerBtnClick() {}
    virtual void OnSettingClick() {}
    virtual void OnGoBackBtnClick() {}

    engine::RectTransform* _process = nullptr;
    engine::Image* _fill = nullptr;
    engine::Text* _levelText = nullptr;
    engine::RectTransform* _item_Chips = nullptr;
    engine::Image* _icon = nullptr;
    engine::Text* _chipsInventory = nullptr;
    engine::Button* _addChipsBtn = nullptr;
    engine::RectTransform* _item_Powerups = nullptr;
    engine::Text* _powerInventory = nullptr;
    engine::Button* _addPowerBtn = nullptr;
    engine::Button* _setting = nullptr;
    engine::Button* _goBackBtn = nullptr;
};

}  // namespace lobby
