#pragma once
// Widget binder of the card-count picker (the bet screen's "Content/BetSelectCards"), a plain
// component: the choices are children 0 to 3 of "Title", the tick is "Title/Choose_Hook".
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class BetSelectCardsCtrl_Base : public engine::Component {
public:
    static constexpr const char* kNodeInLayout = "Content/BetSelectCards";

    // One card-count choice.
    struct CardItem_IC {
        engine::GameObject* self = nullptr;
        engine::Button* button = nullptr;
        engine::GameObject* betCost = nullptr;
        engine::Text* costNum = nullptr;
        engine::GameObject* lockHead = nullptr;
        engine::Text* unlockLevel = nullptr;

        static const framework::CtrlBinder<CardItem_IC>& Binder();
        void Bind(engine::GameObject* choice);
    };

    engine::GameObject* _title = nullptr;
    engine::GameObject* _choose_Hook = nullptr;

    static const framework::CtrlBinder<BetSelectCardsCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
};

}  // namespace screens
