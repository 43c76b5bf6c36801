/*
 * Maps the offer's nodes and buttons to fields through one table shared by all instances. A
 * derived panel calls FindObjs first, which fills the fields, and then InitUIEvent, which connects
 * the three buttons to the virtual handlers it overrides.
 */
#pragma once
// Widget binder of the rocket offer "Prefabs/UIPanel/RocketBoostPanel".
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class RocketBoostPanelCtrl_Base : public framework::BasePanel {
public:
    // The explanation; the cells and the close and buy buttons lie beneath it, so hiding this node
    // hides them as well.
    engine::GameObject* _introduceMask = nullptr;
    engine::GameObject* _cell = nullptr;
    engine::GameObject* _cardImage = nullptr;
    engine::Button* _closeIntroduceRocket = nullptr;
    engine::Button* _buyRocketBtn = nullptr;
    // Holds the entry button and lies outside the explanation, so each can be shown without the
    // other.
    engine::GameObject* _buyRocketEntry = nullptr;
    engine::Button* _entryRocketBtn = nullptr;
    engine::GameObject* _rocketFly = nullptr;

    static const framework::CtrlBinder<RocketBoostPanelCtrl_Base>& Binder() {
        using B = RocketBoostPanelCtrl_Base;
        // Built on the first call and kept. The paths start at the panel's root object and must
        // match the layout's node names exactly.
        static const auto binder = framework::CtrlBinder<B>("RocketBoostPanelCtrl_Base", "Prefabs/UIPanel/RocketBoostPanel")
            .Node(&B::_introduceMask, "IntroduceMask")
            .Node(&B::_cell, "IntroduceMask/ContentDisplay/Bg/Cell")
            .Node(&B::_cardImage, "IntroduceMask/ContentDisplay/Bg/Cell/CardImage")
            .Click(&B::_closeIntroduceRocket, "IntroduceMask/ContentDisplay/CloseIntroduceRocket",
                   &B::OnCloseIntroduceRocketClick)
            .Click(&B::_buyRocketBtn, "IntroduceMask/ContentDisplay/BuyRocketBtn", &B::OnBuyRocketBtnClick)
            .Node(&B::_buyRocketEntry, "BuyRocketEntry")
            .Click(&B::_entryRocketBtn, "BuyRocketEntry/Rocket/EntryRocketBtn", &B::OnEntryRocketBtnClick)
            .Node(&B::_rocketFly, "RocketFly");
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    virtual void OnCloseIntroduceRocketClick() {}
    virtual void OnBuyRocketBtnClick() {}
    virtual void OnEntryRocketBtnClick() {}
};

}  // namespace screens
