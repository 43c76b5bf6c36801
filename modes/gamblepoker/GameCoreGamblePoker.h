#pragma once
// Rules of Gamble Poker: above every card stands a target hand of five distinct ranks and its
// point sum T (15 to 55); ten cells hold a playing card each (ten distinct ranks, drawn apart
// from the target). The first five poker cells daubed fill the card's five slots; the card wins
// when the slots' points reach T. A card planned to win gets all ten poker cells on planned
// balls. For a card planned to lose, the ranks whose running sum would reach T are banned (their
// cells carry numbers the plan never calls), so the callable ranks together stay below T. The
// poker cells live only in this object, no cell is marked.
#include <map>
#include <string>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

// A playing card's rank; the value is its points. The names are the card pictures' names.
enum class PokerType { None = 0, Ace, Two, Three, Four, Five, Six, Seven, Eight, Night, Ten, J, Q, K };

// "Ace", "Two", ... "Night", "Ten", "J", "Q", "K"; "None" for anything else.
std::string PokerTypeName(PokerType type);

class GameCoreGamblePoker : public core::GameCore {
public:
    static constexpr int kTargetCards = 5;
    static constexpr int kPokerCells = 10;

    struct PokerItem {
        int cellPos = 0;  // position 0..24
        PokerType pokerType = PokerType::None;
    };
    struct PokerTopItem {
        int pokerTotalValue = 0;               // the target sum
        std::vector<PokerType> pokerTypeList;  // the five target ranks in draw order
    };

    std::map<int, std::vector<PokerItem>> dictPushPokerInfo;  // card index -> its ten poker cells
    std::map<int, PokerTopItem> dictTopItem;                  // card index -> its target hand
    // The rank pool Ace..K, filled once and kept for the run.
    static inline std::vector<PokerType> PokersType;

    // Round settings, and the rank pool when it is empty.
    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // The numbers of card 0's ten poker cells, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // `count` distinct ranks of the pool, in draw order.
    static std::vector<PokerType> GetRandPoker(int count);
    // The sum of the ranks' points (None counts 0).
    static int CaluatePokerValue(const std::vector<PokerType>& caluateInfo);
    // The ranks, in order, that would bring the running sum of the kept ones to maxPokerValue
    // or above; the kept ones sum to less than it. autoRemove is not used.
    static std::vector<PokerType> BanPokerType(const std::vector<PokerType>& pokerTypes, int maxPokerValue,
                                               bool autoRemove = false);

    // The card's plan (empty ones for an unknown card).
    const std::vector<PokerItem>& PokerItemsOf(int cardIndex) const;
    const PokerTopItem& TopItemOf(int cardIndex) const;
};

}  // namespace modes
