/*
 * Holds the shop's widget pointers and the virtual handlers its controls call, so that a derived
 * panel has only behaviour to add. FindObjs fills the pointers from the panel's own node, and
 * InitUIEvent then attaches the handlers. Neither is called here; the derived panel has to run
 * them, in that order. The two item classes do their lookup in their constructors instead and have
 * no handlers.
 */
#pragma once
// Widget binder of the shop (layout "Prefabs/UIPanel/ShopPanel"): the chips tab with its pack
// rows, buy button and footer, the power-ups tab with its page, and the close button.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class ShopPanelCtrl_Base : public framework::BasePanel {
public:
    static constexpr const char* kLayout = "Prefabs/UIPanel/ShopPanel";
    // Both pages lie below the Checkmark node of their toggle, so renaming or moving a checkmark
    // in the layout breaks these paths.
    static constexpr const char* kChipsStoreUI = "Content/Background/ChipsToggle/Background/Checkmark/ChipsStoreUI";
    static constexpr const char* kPowerupstoreUI =
        "Content/Background/PowerUpsToggle/Background/Checkmark/PowerupstoreUI";

    static const framework::CtrlBinder<ShopPanelCtrl_Base>& Binder();

    // One chip pack row.
    class ChipsItem_IC {
    public:
        explicit ChipsItem_IC(engine::GameObject* item);
        static const framework::CtrlBinder<ChipsItem_IC>& Binder();

        // Plain pointers that the row does not free; they must not be used once the nodes they
        // point to are destroyed.
        engine::GameObject* self = nullptr;
        engine::Button* selectBtn = nullptr;
        engine::Text* multiBaseCount = nullptr;
        engine::Text* totalCount = nullptr;
        engine::Toggle* hintToggle = nullptr;
    };
    // The power-ups page.
    class PowerupstoreUI_IC {
    public:
        explicit PowerupstoreUI_IC(engine::GameObject* item);
        static const framework::CtrlBinder<PowerupstoreUI_IC>& Binder();

        engine::GameObject* self = nullptr;
        engine::GameObject* inventoryOrder = nullptr;
        engine::GameObject* getAmounOrder = nullptr;
        engine::GameObject* buyBtnOrder = nullptr;
        engine::GameObject* removeHint = nullptr;
    };

    // Dereferences gameObject(), so the panel must already sit on a node.
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    // The default handlers do nothing, so a derived panel overrides just the controls it cares
    // about.
    virtual void OnChipsToggleValueChanged(bool isOn) { (void)isOn; }
    virtual void OnBuyBtnClick() {}
    virtual void OnPowerUpsToggleValueChanged(bool isOn) { (void)isOn; }
    virtual void OnCloseButtonClick() {}

    // Null until FindObjs has run.
    engine::Toggle* _chipsToggle = nullptr;
    engine::GameObject* _chipsStoreUI = nullptr;
    engine::Button* _buyBtn = nullptr;
    engine::GameObject* _bottom = nullptr;
    engine::GameObject* _removeHint = nullptr;
    engine::Toggle* _powerUpsToggle = nullptr;
    engine::GameObject* _powerupstoreUI = nullptr;
    engine::Button* _closeButton = nullptr;
};

}  // namespace lobby
