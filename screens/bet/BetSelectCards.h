#pragma once
// The card-count picker of the bet screen: four choices (1, 2, 4, 6 cards), each showing what it
// costs at the current bet per card, and a tick on the chosen one. A choice is stored as the
// stage's card index as soon as it is tapped.
#include <vector>

#include "engine/Object.h"
#include "screens/bet/BetSelectCardsCtrl_Base.h"

namespace screens {

class BetPanel;
class HookFill;

class BetSelectCards : public BetSelectCardsCtrl_Base {
public:
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kPulseBig = 0.7f;
    static constexpr float kPulseSmall = 0.3f;

    engine::Ref<HookFill> choose_Hook;
    engine::Ref<BetPanel> betPanel;
    std::vector<CardItem_IC> cardItem_ICs;

    // Opens the choices up to maxCard cards (a locked one shakes when tapped) and selects the
    // stored card index.
    void InitThis(BetPanel* owner, int maxCard);
    // Shows each choice's cost: startBet x its card count.
    void RefrenCardsBet(int startBet);
    // Stores the choice, moves the tick onto it and refreshes the bet screen.
    void OnClickCard(int index);
    void ShakeSelf(engine::GameObject* cardTrans);

protected:
    void Awake() override;
};

}  // namespace screens
