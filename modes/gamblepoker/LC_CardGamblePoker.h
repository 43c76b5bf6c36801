#pragma once
// The Gamble Poker card. Every daubed cell disappears from the card; a daubed poker cell's card
// goes into the next free of the five slots under the board, in daub order. The slots' sum is
// taken at the daub and shown when the card lands (1.23 s later); the landing card that brings
// the sum to the target or above wins. Once the five slots are full, later poker cells are only
// hidden: a card whose first five ranks stay below the target can no longer win by its cards.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "modes/frame/ModeCard.h"
#include "modes/gamblepoker/GameCoreGamblePoker.h"
#include "modes/gamblepoker/GamblePokerModeUI.h"

namespace modes {

class LC_CardGamblePoker : public ModeCard {
public:
    static inline const std::string kViewName = "GamblePokerModeUI";
    static constexpr int kSlots = 5;

    std::weak_ptr<GameCoreGamblePoker> gameCoreGamble;
    engine::Ref<GamblePokerModeUI> gamblePokerModeUI;
    std::vector<GameCoreGamblePoker::PokerItem> pokerItems;  // the card's poker cells
    GameCoreGamblePoker::PokerTopItem pokerTopItem;           // the card's target hand
    std::array<PokerType, kSlots> currentPokerPool{};        // the slots, None when free
    std::vector<int> pokerIndex;                              // poker cells not yet daubed

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // The board background always shows, whatever `states` asks.
    void SetCellBoardBackgrond(bool states) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Only a forced check (a full enough hand, the rocket, a DirectBingo item) wins; once.
    void CheckBingo(bool forceBingo) override;

    // Takes the card's plan from the rules and shows its target hand.
    void InitData();
    // Puts a daubed poker cell's rank into the next free slot and sends its card there.
    void OrderShowEffect(core::LC_Cell* lC_Cell, const GameCoreGamblePoker::PokerItem& pokerItem);
};

}  // namespace modes
