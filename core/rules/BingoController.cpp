/*
 * Decides how many bingos each card of a round should get, steering the long-run average of bingos
 * per card toward a target band. Init has to run first, because it builds the PlayerPrefs keys
 * under which the counters live; the controller itself is discarded after each selection. DoCreat
 * plans a total, spreads it over the cards, forces one bingo after too many dry rounds, then
 * updates the counters, reports them and restarts them when enough rounds have passed.
 */
#include "core/rules/BingoController.h"

#include <array>
#include <cmath>
#include <numeric>

#include "core/devtools/CardBingoTest.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "core/devtools/LogColour.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/helpers/RandTools.h"

namespace core {

using data::GameMode;
using data::GameModeName;

using framework::RandTools;
using framework::ArrayHelper;
using framework::Debuger;
using framework::MessageCenter;
using framework::KeyValuesUpdate;
using framework::MessageType;

namespace {
struct TargetBand {
    int fromPercent;
    int toPercentExcluded;
    float cap;  // 0: no cap
};

// The upper percentage is excluded, so two cards aim at 0.30 to 0.40 bingos per card. Card counts
// without their own case share the default band.
TargetBand BandFor(int cardCount) {
    switch (cardCount) {
        case 2: return {30, 41, 0.0f};
        case 4: return {40, 51, 0.75f};
        case 6: return {50, 59, 0.8f};
        default: return {20, 29, 0.0f};
    }
}

// Saves at once, so each counter change is written out before the next step.
void WriteInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}
}  // namespace

std::vector<int> BingoController::SelectBingoAmount(int cardCount, GameMode gameMode, int themeId) {
    BingoController controller;
    controller.Init(cardCount, gameMode, themeId);
    return controller.DoCreat();
}

std::string BingoController::RoomKey(int cardCount, GameMode gameMode, int themeId) {
    const int sum = cardCount + static_cast<int>(gameMode) + themeId;
    return GameModeName(static_cast<GameMode>(sum)) + "bmkey";
}

void BingoController::Init(int cardCount, GameMode gameMode, int themeId) {
    currentCardCount = cardCount;
    currentGameMode = gameMode;
    currentRoomKey = RoomKey(cardCount, gameMode, themeId);
    // All three counters hang on the room key. Changing the key text makes stored values
    // unreachable, and the getters then start again from 0.
    nobingoKey_ = currentRoomKey + "NobingoCotninue";
    lifeRoundKey_ = currentRoomKey + "LifeTotalRound";
    lifeRateKey_ = currentRoomKey + "LifeTotalRate";
}

int BingoController::NobingoCotninue() const { return engine::PlayerPrefs::GetInt(nobingoKey_, 0); }
void BingoController::NobingoCotninue(int value) const { WriteInt(nobingoKey_, value); }
int BingoController::LifeTotalRound() const { return engine::PlayerPrefs::GetInt(lifeRoundKey_, 0); }
void BingoController::LifeTotalRound(int value) const { WriteInt(lifeRoundKey_, value); }
float BingoController::LifeTotalRate() const { return engine::PlayerPrefs::GetFloat(lifeRateKey_, 0.0f); }
void BingoController::LifeTotalRate(float value) const {
    engine::PlayerPrefs::SetFloat(lifeRateKey_, value);
    engine::PlayerPrefs::Save();
}

int BingoController::PlanRoundTotal(int cardCount, float& rate, bool classicLog) {
    const TargetBand band = BandFor(cardCount);
    const float target = static_cast<float>(engine::Random::Range(band.fromPercent, band.toPercentExcluded)) / 100.0f;
    const int rounds = LifeTotalRound();
    // LifeTotalRound counts cards, so this is the average number of bingos per card. A new or
    // restarted room has average 0, which lies below every target and leads to the raising branch.
    const float avg = rounds == 0 ? 0.0f : LifeTotalRate() / static_cast<float>(rounds);
    const bool canOverflow = avg < target;
    const float cards = static_cast<float>(cardCount);

    int total = 0;
    if (target > avg) {
        // Below target, the rate is drawn from target up to avg + target and rounded up. Four
        // cards with target 0.45 and average 0.30 draw between 0.45 and 0.75; a rate of 0.6 gives
        // 2.4, so 3 bingos.
        rate = engine::Random::Range(target, avg + target);
        if (band.cap > 0.0f && rate > band.cap) rate = band.cap;
        total = static_cast<int>(std::ceil(rate * cards));
    } else {
        // At or above target the total is rounded down to lower the average. One to three cards
        // always get 0 here, for example 0.35 x 2 = 0.7; four cards at 0.45 get 1.8, so 1.
        rate = cardCount >= 4 ? engine::Random::Range(0.0f, target) : target;
        total = static_cast<int>(rate * cards);
    }
    // Six cards get at least one bingo, so their rounds never count as dry.
    if (cardCount == 6 && total == 0) total = 1;

    // Classic rounds skip building the text when debugging is off; the other modes always log it.
    if (classicLog && !Debuger::debugEnable()) return total;
    const std::string line = "planBingoCount: " + std::to_string(total) + "  accmulauteRate:" +
                             CardBingoTest::FloatText(avg) + " rateRange: " + CardBingoTest::FloatText(rate) +
                             " canOverflow: " + framework::TextOf(canOverflow);
    if (classicLog) Debuger::Log(line);
    else engine::Log::Info(line);
    return total;
}

std::vector<int> BingoController::GetBingoAmountClassic(int cardCount, float& rate) {
    const int total = PlanRoundTotal(cardCount, rate, true);
    std::vector<int> list = GetRanomCoinsisit(total, cardCount);
    ArrayHelper::UpSet(list);
    return list;
}

std::vector<int> BingoController::GetBingoAmountWithSingleBingo(int cardCount, float& rate) {
    int total = PlanRoundTotal(cardCount, rate, false);
    std::vector<int> list;
    for (int i = 0; i < cardCount; ++i) {
        // Gives one bingo to each card from the front until the total is used up: 2 over four
        // cards makes {1, 1, 0, 0}, which the shuffle then mixes.
        list.push_back(total > 0 ? 1 : 0);
        if (total > 0) --total;
    }
    ArrayHelper::UpSet(list);
    return list;
}

// Hands out the bingos in random portions, going round the cards, with at most 3 on a card. The
// loop ends only if planBingoCount is no more than 3 per card; PlanRoundTotal stays within one per
// card.
std::vector<int> BingoController::GetRanomCoinsisit(int planBingoCount, int cardLength) {
    std::vector<int> counts(static_cast<size_t>(std::max(0, cardLength)), 0);
    if (counts.empty()) return counts;
    static constexpr std::array<int, 5> thresholds = {1, 2, 40, 60, 100};
    size_t cursor = 0;
    while (planBingoCount > 0) {
        const int p = RandTools::GetRandomPercent();
        int k = 0;
        for (size_t i = 0; i < thresholds.size(); ++i) {
            // The first threshold above p decides the portion: below 1 gives 4, 1 gives 3, 2 to 39
            // give 2, 40 to 59 give 1 and the rest give 0.
            if (thresholds[i] > p) {
                k = 4 - static_cast<int>(i);
                break;
            }
        }
        // An empty portion rolls again for the same card, because the cursor has not moved.
        if (k == 0) continue;
        const int m = std::min(planBingoCount, k);
        // A portion that would bring the card to 4 or more is dropped whole, and the next card
        // gets a new roll.
        if (counts[cursor] + m < 4) {
            counts[cursor] += m;
            planBingoCount -= m;
        }
        cursor = (cursor + 1) % counts.size();
    }
    return counts;
}

// Runs only when the plan holds no bingo. The streak is stored before the limit test so that it
// grows from round to round. With four cards and a stored 2, the streak reaches 3, the first card
// gets one bingo and the streak returns to 0.
void BingoController::ApplyForcedBingo(std::vector<int>& list, float& sum) const {
    const int limit = currentCardCount <= 1 ? 4 : 3;
    const int streak = NobingoCotninue() + 1;
    NobingoCotninue(streak);
    // A round without cards has no card to force a bingo on.
    if (streak < limit || list.empty()) return;
    Debuger::Log("SetOneBingo:" + std::to_string(streak) + "  countSetBingo: " + std::to_string(limit), kLogRed);
    list[0] = 1;
    NobingoCotninue(0);
    // Passes the forced bingo on to the life totals, so it counts toward the average.
    sum = 1.0f;
}

void BingoController::UpdateStreakAfterPlan(float plannedSum, float sum) const {
    // Tests the plan before any forced bingo. Only four-card rooms clear the streak here; a stored
    // -1 is left for the last step of this method.
    if (plannedSum != 0.0f && currentCardCount == 4 && NobingoCotninue() >= 0) NobingoCotninue(0);
    LifeTotalRound(LifeTotalRound() + currentCardCount);
    LifeTotalRate(LifeTotalRate() + sum);
    // A round averaging one bingo or more per card stores -1, which delays the next forced bingo
    // by one dry round: a single card then needs five instead of four. If the next round is not
    // dry and falls below that average, the marker goes back to 0.
    if (currentCardCount > 0 && sum / static_cast<float>(currentCardCount) >= 1.0f) NobingoCotninue(-1);
    else if (NobingoCotninue() < 0) NobingoCotninue(0);
}

int BingoController::RoundsPlayed() const {
    // The stored total counts cards, so 404 with four cards means 101 rounds.
    return currentCardCount > 0 ? LifeTotalRound() / currentCardCount : 0;
}

void BingoController::SendStatistics() const {
    if (MessageCenter::ListenerCount(MessageType::DebugRate) == 0) return;  // nobody shows them
    const int cardTotal = LifeTotalRound();
    const float rateTotal = LifeTotalRate();
    const std::string text = GameModeName(currentGameMode) + " 卡牌数:" + std::to_string(currentCardCount) +
                             " 局数:" + std::to_string(RoundsPlayed()) + "\r\n" + " 总回报和: " +
                             CardBingoTest::FloatText(rateTotal) + "  总卡片数:" + std::to_string(cardTotal) +
                             "  平均回报:" +
                             CardBingoTest::FloatText(CardBingoTest::GetRote(rateTotal, static_cast<float>(cardTotal), 2));
    KeyValuesUpdate payload{"", text};
    MessageCenter::SendMessage(MessageType::DebugRate, payload);
}

// Clears the average from the 101st round on, after the statistics have shown it. The dry streak
// is kept.
void BingoController::RestartAfterHundredRounds() const {
    if (RoundsPlayed() <= 100) return;
    LifeTotalRound(0);
    LifeTotalRate(0.0f);
}

std::vector<int> BingoController::DoCreat() {
    float rate = 0.0f;
    std::vector<int> list = currentGameMode == GameMode::Classic ? GetBingoAmountClassic(currentCardCount, rate)
                                                                 : GetBingoAmountWithSingleBingo(currentCardCount, rate);
    // The counts are whole numbers, so comparing their sum with 0 is exact. plannedSum keeps the
    // value from before a forced bingo, which the streak update needs.
    const float plannedSum = static_cast<float>(std::accumulate(list.begin(), list.end(), 0));
    float sum = plannedSum;
    if (sum == 0.0f) ApplyForcedBingo(list, sum);
    UpdateStreakAfterPlan(plannedSum, sum);
    SendStatistics();
    RestartAfterHundredRounds();
    return list;
}

}  // namespace core
