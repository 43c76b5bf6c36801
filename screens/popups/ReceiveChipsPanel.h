#pragma once
// The reward popup for chips or coins ("Prefabs/UIPanel/ReceiveChipsPanel"). Opening it books
// a chips reward straight into the player record and saves the record; the confirm button runs
// the opener's callback and removes the popup at once. Several may be open at a time: each is an
// unregistered copy under the UI root.
//
// The callback is a delegate: bound to the opener (Delegate::Bind, or Lambda with an owner) it
// is dropped once the opener is destroyed, so a popup outliving its screen never calls into it.
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"

namespace screens {

class ReceiveChipsPanel : public framework::BasePanel {
public:
    // Reward kinds: x of the pair given to the opener, truncated.
    static constexpr int kKindCoins = 0;

    // Layout widgets (bound when the popup is made; null when missing).
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> uiTransContent;
    engine::Ref<engine::Text> uiText_detail;
    engine::Ref<engine::GameObject> uiGObj_coins;
    engine::Ref<engine::GameObject> uiGObj_chips;
    engine::Delegate<void()> onOverPanel;

    // keyValuesUpdate: x = kind (0 coins, anything else chips), y = amount; both truncated.
    // Returns the popup, or null when its layout is missing (nothing is booked then).
    static ReceiveChipsPanel* OpenReceivePanel(engine::Vector2 keyValuesUpdate, engine::Delegate<void()> onOverPanel);

    // Plays "achieve", shows the kind's icon and the amount, books chips (not coins) and saves.
    void StartPanel(engine::Vector2 kv);
    // The confirm button: the callback once, then the popup goes at once.
    void OnClickConfirmBtn();

    // The whole number a reward value stands for: truncated towards zero, 0 when not finite,
    // limited to the int range.
    static int TruncateToInt(float value);

protected:
    void Awake() override;

private:
    void BindWidgets();
    void ShowKindIcon(bool chips);
    static void BookChips(int amount);
    bool confirmed_ = false;
};

}  // namespace screens
