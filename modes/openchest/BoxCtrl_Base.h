#pragma once
// Widget binder of the chest-box widget (layout "Prefabs/OpenChest/BoxController"): the box with
// its light, open lid, price and reward list ("Had_Box") and the empty state ("No_Box"). Binds
// nothing to events.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace modes {

class BoxCtrl_Base : public framework::BasePanel {
public:
    static constexpr const char* kLayout = "Prefabs/OpenChest/BoxController";
    static const framework::CtrlBinder<BoxCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // One reward row made from the template "Had_Box/BoxRewardList/BoxReward".
    class BoxReward_IC {
    public:
        explicit BoxReward_IC(engine::GameObject* item);
        static const framework::CtrlBinder<BoxReward_IC>& Binder();

        engine::GameObject* self = nullptr;
        engine::Text* amount = nullptr;
        engine::GameObject* icon_Coin = nullptr;
        engine::GameObject* icon_Chip = nullptr;
    };

    engine::GameObject* _had_Box = nullptr;
    engine::GameObject* _light_BG = nullptr;
    engine::GameObject* _box_Open = nullptr;
    engine::GameObject* _text_boxPrice = nullptr;
    engine::GameObject* _animLight = nullptr;
    engine::GameObject* _boxReward = nullptr;  // the reward template
    engine::GameObject* _no_Box = nullptr;
};

}  // namespace modes
