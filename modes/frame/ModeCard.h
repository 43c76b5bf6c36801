#pragma once
// The common base of every special mode's card class. It adds to LC_CardBase what all mode
// cards share: the typed rules object taken when the card is filled, the view found by child
// name, the ball handler that cards reacting to each call register (and that goes with the card
// view), and the two ends of a card: the win (one bingo, lock, BINGO banner that stays; the
// banner's end marks the card finished) and the loss (lock without a bingo, the mode's loss
// sound and picture, finished one second later). Each end happens at most once per card: both
// return false when the card is already at its limit.
//
// What a mode card overrides and when the frame calls it: docs/modes.md.
#include <memory>
#include <string>

#include "core/rules/GameCore.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace modes {

class ModeCard : public core::LC_CardBase {
public:
    // Delay between a lost card's lock and its finish.
    static constexpr float kLossFinishDelay = 1.0f;

    // The live rules object as the mode's own class, or empty (logged) when it is another.
    template <typename Rules>
    std::weak_ptr<Rules> TakeRules() const {
        auto typed = std::dynamic_pointer_cast<Rules>(core::GameCore::Instance());
        if (!typed) engine::Log::Error(gameObject()->Name() + ": the round's rules object is not the mode's own");
        return typed;
    }

    // The component View on the card's child `childName` (searched through the card's tree),
    // or nullptr with an error line: a card without its view cannot be filled.
    template <typename View>
    View* FindView(const std::string& childName) const {
        engine::GameObject* node = FindChildNamed(childName);
        View* view = node ? node->GetComponent<View>() : nullptr;
        if (!view) engine::Log::Error(gameObject()->Name() + ": no mode view \"" + childName + "\" on the card");
        return view;
    }

    // The model cell at a card position (col + row x 5), or nullptr.
    core::Cell* CellAtPos(int pos) const;
    // The cell view at a card position, or nullptr.
    core::LC_Cell* CellViewAtPos(int pos) const { return CellAt(pos); }
    // The world position of the cell view at a card position (the card's centre when missing).
    engine::Vector2 CellWorldPos(int pos) const;
    // Hides a cell view, so the card's ground shows through.
    static void HideCell(core::LC_Cell* cell);

    // The card's end of round: true when it took effect, false when the card was already at
    // its limit.
    bool WinCard();
    bool LoseCard(const std::string& lossSound, engine::GameObject* lossView);

protected:
    // Registers OnHatchBall with the round's ball event (cards that react to each call do it
    // while they are filled); it is removed again when the card view is destroyed.
    void ListenToBalls();
    // One call interval: the ball number, or 0 when no ball was called.
    virtual void OnHatchBall(int ball) { (void)ball; }
    void OnDestroy() override;

private:
    engine::GameObject* FindChildNamed(const std::string& name) const;
    std::weak_ptr<core::GameCore> ballSource_;
};

}  // namespace modes
