#pragma once
// The win planner: decides how many bingos each card of a round may get. Per room (a key made
// of card count, mode and stage) it keeps in the preference store the sum of planned bingos, the
// sum of card counts and a streak of rounds without a planned bingo, and plans a total that
// pulls the room's average towards a target band of the card count, splits it over the cards and
// forces one bingo after a run of empty rounds. Every call changes the stored statistics.
#include <string>
#include <vector>

#include "data/GameMode.h"

namespace core {

class BingoController {
public:
    int currentCardCount = 0;
    data::GameMode currentGameMode = data::GameMode::Classic;
    std::string currentRoomKey;
    static constexpr int lifeAmount = 10;

    // One entry per card: the bingos planned for that card.
    static std::vector<int> SelectBingoAmount(int cardCount, data::GameMode gameMode, int themeId);
    // The room key: the data::GameMode name of cardCount + mode + themeId (its digits when no mode
    // has that number) followed by "bmkey".
    static std::string RoomKey(int cardCount, data::GameMode gameMode, int themeId);

    void Init(int cardCount, data::GameMode gameMode, int themeId);
    std::vector<int> DoCreat();
    // The round's total split over the cards (Classic).
    std::vector<int> GetBingoAmountClassic(int cardCount, float& rate);
    // The round's total, at most one per card (every other mode).
    std::vector<int> GetBingoAmountWithSingleBingo(int cardCount, float& rate);
    // Splits planBingoCount over cardLength cards, below 4 per card (cryptographic draws).
    static std::vector<int> GetRanomCoinsisit(int planBingoCount, int cardLength);

    // Preference-backed statistics of the room (each write is flushed).
    int NobingoCotninue() const;
    void NobingoCotninue(int value) const;
    int LifeTotalRound() const;
    void LifeTotalRound(int value) const;
    float LifeTotalRate() const;
    void LifeTotalRate(float value) const;

private:
    int PlanRoundTotal(int cardCount, float& rate, bool classicLog);
    void ApplyForcedBingo(std::vector<int>& list, float& sum) const;
    void UpdateStreakAfterPlan(float plannedSum, float sum) const;
    void SendStatistics() const;
    void RestartAfterHundredRounds() const;
    int RoundsPlayed() const;

    // The room's three preference keys, made once by Init (the planner reads and writes them
    // several times a round).
    std::string nobingoKey_, lifeRoundKey_, lifeRateKey_;
};

}  // namespace core
