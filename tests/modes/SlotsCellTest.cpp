// The Slots Cell mode: the machine's payout table and strips, the reels' landing at any frame
// rate, the planning's sevens, a card's win by its machine, the tips demo's forced spin and one
// whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/cards/GameGotItem.h"
#include "core/rules/GameCoreFactory.h"
#include "framework/panels/UT_Helper.h"
#include "modes/slotscell/GameCoreSlotsCell.h"
#include "modes/slotscell/LC_CardSlotsCell.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using data::ObjectType;
using modes::GameCoreSlotsCell;
using modes::LC_CardSlotsCell;
using modes::Slots;
using modes::SlotIconType;
using modes::StopList;
using S = SlotIconType;

constexpr int kSlotsStage = 16;

// Gives all reels of one card's machine a single symbol over the full strip length, so a drawn
// stop can show nothing else. A different symbol in the final line must then come from the rules
// and not from chance.
void FillStrips(GameCoreSlotsCell& rules, int card, SlotIconType icon) {
    for (auto& [k, reel] : rules.SlotsDict[card].dictReel) reel.slotIconTypes.assign(modes::Reel::kStripLength, icon);
}

// --- The model ---

TEST(SlotsModelTest, EveryLineOfThreeEqualSymbolsPaysItsItem) {
    struct Row { SlotIconType icon; ObjectType paid; };
    const Row rows[] = {{S::Seven, ObjectType::JustBingo},     {S::Coin, ObjectType::DirectBingo},
                        {S::Cherry, ObjectType::DoubleXp},     {S::Bell, ObjectType::LightenTwoCell},
                        {S::Diamod, ObjectType::Chips},        {S::Watermelon, ObjectType::LightenOneCell},
                        {S::Lemon, ObjectType::EXP}};
    Slots machine;
    // The count matches the rows above, so a payout added to the table fails here until it gets a
    // row.
    ASSERT_EQ(Slots::Payouts().size(), 7u);
    for (const Row& row : rows) {
        auto paid = Slots::CaluateReward({row.icon, row.icon, row.icon});
        ASSERT_TRUE(paid) << modes::SlotIconTypeName(row.icon);
        EXPECT_EQ(paid->rewardRewarType, row.paid) << modes::SlotIconTypeName(row.icon);
        EXPECT_EQ(paid->matchIcon, (std::vector<SlotIconType>{row.icon, row.icon, row.icon}));
    }
    // Two sevens do not pay at either end of the line, and three equal symbols are not enough by
    // themselves: None has no payout.
    for (const std::vector<SlotIconType>& line : {std::vector<SlotIconType>{S::Seven, S::Seven, S::Coin},
                                                  {S::Coin, S::Seven, S::Seven}, {S::None, S::None, S::None}})
        EXPECT_FALSE(Slots::CaluateReward(line));
}

TEST(SlotsModelTest, ChipsPayAQuarterOfTheBetPerCardAndAtLeastOne) {
    // The bet is shared static state, written through the returned reference, so the old value is
    // put back for the tests that follow.
    const int saved = core::GameCore::BetPerCard();
    // The quarter is a whole-number division with a floor of 1: 3 / 4 = 0 is raised to 1, 7 / 4 =
    // 1, 8 / 4 = 2 and 400 / 4 = 100.
    for (auto [bet, chips] : {std::pair{3, 1}, {7, 1}, {8, 2}, {400, 100}}) {
        core::GameCore::BetPerCard() = bet;
        auto paid = Slots::CaluateReward({S::Diamod, S::Diamod, S::Diamod});
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->rwardCount, chips) << "bet " << bet;
    }
    core::GameCore::BetPerCard() = saved;
    EXPECT_EQ(Slots::Payouts()[4].rwardCount, 1) << "the table itself never changes";
}

TEST(SlotsModelTest, StripsHold16SevensAndStopsReadAroundTheRing) {
    Slots machine;
    ASSERT_EQ(machine.dictReel.size(), 3u);
    for (const auto& [k, reel] : machine.dictReel) {
        EXPECT_EQ(reel.slotIconTypes.size(), 22u);
        // 16 sevens and one each of the six other symbols make up the 22 places, so no place is
        // left for None.
        EXPECT_EQ(std::count(reel.slotIconTypes.begin(), reel.slotIconTypes.end(), S::Seven), 16);
        for (S other : {S::Coin, S::Cherry, S::Bell, S::Diamod, S::Watermelon, S::Lemon})
            EXPECT_EQ(std::count(reel.slotIconTypes.begin(), reel.slotIconTypes.end(), other), 1);
    }
    modes::Reel reel;
    reel.InitReel();
    const auto& strip = reel.slotIconTypes;
    // Index 22 wraps to 0, so a stop at 20 reads places 20, 21 and 0.
    EXPECT_EQ(reel.SymbolsFrom(20, 3), (StopList{strip[20], strip[21], strip[0]}));

    // A forced stop: the symbol before the first seven (the last one when the strip starts with
    // a seven), the seven and the one after it.
    reel.slotIconTypes = {S::Seven, S::Lemon};
    reel.slotIconTypes.resize(22, S::Coin);
    // The first seven is at 0, so the symbol before it wraps round to place 21, a coin, and the
    // one after it is the lemon at 1.
    EXPECT_EQ(reel.GetBinoEnd(3), (StopList{S::Coin, S::Seven, S::Lemon}));
    // With the bell at 0 the first seven is now the one at 3, and its neighbours at 2 and 4 are
    // both coins.
    reel.slotIconTypes[0] = S::Bell;
    reel.slotIconTypes[3] = S::Seven;
    EXPECT_EQ(reel.GetBinoEnd(3), (StopList{S::Coin, S::Seven, S::Coin}));
}

// --- The round ---

class SlotsCellTest : public ModeTest {
protected:
    using Planned = PlannedRules<GameCoreSlotsCell>;
    // Null when the current rules are not those of this mode.
    GameCoreSlotsCell* SlotsRules() const { return dynamic_cast<GameCoreSlotsCell*>(Rules()); }

    // A bench round on `plan.size()` cards with the planner's answer `plan`; `beforeFill` may set
    // the machines' strips.
    LC_CardSlotsCell* Round(std::vector<int> plan, const std::function<void(GameCoreSlotsCell&)>& beforeFill = {}) {
        // The plan is static and read by the rules the factory makes, so it is set, and the
        // factory registered, before Bench starts the round. It holds one entry per card, 1 for a
        // card planned to win and 0 for one planned to lose, and its size sets the number of
        // cards.
        Planned::plan = plan;
        core::GameCoreFactory::Register(core::GameCoreFactory::ClassNameOf(data::GameMode::SlotsCell),
                                        [] { return std::make_shared<Planned>(); });
        Bench(data::GameMode::SlotsCell, static_cast<int>(plan.size()), [&](core::GameCore& rules) {
            // The cast holds because the factory registered above makes Planned rules for this
            // mode.
            if (beforeFill) beforeFill(static_cast<GameCoreSlotsCell&>(rules));
        });
        return BenchCard<LC_CardSlotsCell>(0);
    }
    static std::string Picture(S icon) { return "Modes/Slots/" + modes::SlotIconTypeName(icon); }
};

TEST_F(SlotsCellTest, ReelsLandOnTheirStopListsAtEveryFrameRate) {
    LC_CardSlotsCell* card = Round({0});
    ASSERT_TRUE(card && card->slotsModeUI);
    modes::SmallMachine* machine = card->slotsModeUI->smallMachine.Get();
    ASSERT_TRUE(machine);
    ASSERT_EQ(machine->smallLineLess.size(), 3u);
    const std::vector<StopList> stops{{S::Cherry, S::Bell, S::Lemon}, {S::Coin, S::Diamod, S::Seven},
                                      {S::Watermelon, S::Seven, S::Cherry}};
    // One step lasts 0.1 seconds at 10 fps and about 0.007 at 144, so a reel can run past its stop
    // by very different amounts. The same machine spins again at each rate, starting from where
    // the last spin left it.
    for (int fps : {10, 30, 60, 144}) {
        bool ended = false;
        machine->StartSpin(stops, [&ended] { ended = true; });
        // Allows four simulated seconds at each rate, for example 40 steps at 10 fps, so a reel
        // that never stops fails the assertion below.
        for (int frame = 0; frame < fps * 4 && !ended; ++frame) Engine().Step(1.0 / fps);
        ASSERT_TRUE(ended) << fps << " fps";
        for (size_t k = 0; k < 3; ++k) {
            const modes::SmallLineLess& reel = *machine->smallLineLess[k];
            EXPECT_FALSE(reel.m_IsSpinning);
            // The stop list is not in row order: its second entry shows on the last row. The first
            // reel's Cherry, Bell, Lemon therefore reads Cherry, Lemon, Bell from the top.
            EXPECT_EQ(reel.ShownSprites(),
                      (std::vector<std::string>{Picture(stops[k][0]), Picture(stops[k][2]), Picture(stops[k][1])}))
                << "reel " << k << " at " << fps << " fps: top, middle, bottom";
            // Row i must rest at exactly i spacings below the first. A reel that kept some
            // overshoot would show the right pictures and still fail here.
            for (size_t i = 0; i < reel.symbols.size(); ++i)
                EXPECT_FLOAT_EQ(reel.symbols[i]->transform().LocalPosition().y, -reel.m_Space * static_cast<float>(i))
                    << "reel " << k << " row " << i << " at " << fps << " fps";
        }
    }
}

TEST_F(SlotsCellTest, PlanningGivesSixChipCellsAndSevensOnlyToCardsPlannedToWin) {
    Round({1, 0});
    GameCoreSlotsCell& rules = *SlotsRules();
    for (int k = 0; k < 2; ++k) {
        const std::vector<int>& chips = rules.ChipsOf(k);
        // The set drops duplicates, so a size of 6 means six different cells.
        EXPECT_EQ(std::set<int>(chips.begin(), chips.end()).size(), 6u);
        for (int pos : chips) {
            const int ball = CellAt(k, pos)->CellId;
            EXPECT_NE(std::find(rules.planCallBallList.begin(), rules.planCallBallList.end(), ball),
                      rules.planCallBallList.end())
                << "chip cell " << pos << " of card " << k << " is called";
        }
        FillStrips(rules, k, S::Seven);
    }
    // Both machines hold nothing but sevens, so the coin on card 1 can only come from the rules,
    // which break up a third seven on a card planned to lose.
    EXPECT_EQ(Slots::CentreLine(rules.GetEndLogo(0, false)), (std::vector<SlotIconType>{S::Seven, S::Seven, S::Seven}));
    EXPECT_EQ(Slots::CentreLine(rules.GetEndLogo(1, false)), (std::vector<SlotIconType>{S::Seven, S::Seven, S::Coin}));
    // Three coins are left alone, also for a card planned to lose.
    FillStrips(rules, 1, S::Coin);
    EXPECT_EQ(Slots::CentreLine(rules.GetEndLogo(1, false)), (std::vector<SlotIconType>{S::Coin, S::Coin, S::Coin}));
}

TEST_F(SlotsCellTest, ThreeSevensWinTheCardAndLaterChipsQueueNothing) {
    LC_CardSlotsCell* card = Round({1}, [](GameCoreSlotsCell& rules) { FillStrips(rules, 0, S::Seven); });
    ASSERT_TRUE(card);
    const std::vector<int> chips = SlotsRules()->ChipsOf(0);
    const int other = [&] {
        for (int p = 0; p < 25; ++p)
            if (std::find(chips.begin(), chips.end(), p) == chips.end()) return p;
        return -1;
    }();
    Daub(*card, other);
    EXPECT_TRUE(card->staBuffs.empty()) << "a cell that is not a chip cell queues nothing";
    EXPECT_FALSE(CellViewAt(*card, other)->gameObject()->ActiveSelf());
    Daub(*card, chips[0]);
    EXPECT_EQ(card->staBuffs.size(), 1u);
    // The daub only queues the spin; the win comes once the reels have landed, so it has to be
    // waited for.
    ASSERT_TRUE(StepUntil([&] { return Rules()->IsHitBingoCardLimit(0); }, 8));
    EXPECT_EQ(card->spinsDone, 1);
    EXPECT_TRUE(card->banPut);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    // This is a real chip cell, so the queue stays empty because the card is already won and not
    // because of the cell.
    Daub(*card, chips[1]);
    EXPECT_TRUE(card->staBuffs.empty());
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 5)) << "the banner's end finishes the card";
}

TEST_F(SlotsCellTest, ACardPlannedToLoseIsPaidButNeverWonByItsMachine) {
    LC_CardSlotsCell* card = Round({0}, [](GameCoreSlotsCell& rules) { FillStrips(rules, 0, S::Diamod); });
    ASSERT_TRUE(card);
    const std::vector<int> chips = SlotsRules()->ChipsOf(0);
    // Taken before the daubs, so that the difference below holds only what was won after them.
    const int64_t before = Rules()->gameGotItem->GotChips;
    Daub(*card, chips[0]);
    Daub(*card, chips[1]);
    ASSERT_TRUE(StepUntil([&] { return card->spinsDone == 2 && card->staBuffs.empty(); }, 20));
    // The wait above ends on the spins and the queue and says nothing about the payment, so some
    // more time passes before the chips are counted.
    StepSeconds(1.5);
    EXPECT_EQ(Rules()->gameGotItem->GotChips - before, 2 * std::max(1, core::GameCore::BetPerCard() / 4));
    // Strips can be changed in the middle of a round: the stop is drawn from them at the next
    // spin, here the third.
    FillStrips(*SlotsRules(), 0, S::Seven);
    Daub(*card, chips[2]);
    ASSERT_TRUE(StepUntil([&] { return card->spinsDone == 3; }, 10));
    EXPECT_EQ(card->lastLine, (std::vector<SlotIconType>{S::Seven, S::Seven, S::Coin}));
    // Leaves time for a late win to show, since the check after it expects that nothing happens.
    StepSeconds(3);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
}

TEST_F(SlotsCellTest, TheTipsDemoCallsEightNumbersAndForcesItsThirdOrFourthSpin) {
    Round({0});
    GameCoreSlotsCell& rules = *SlotsRules();
    const std::vector<int> balls = rules.RebuildForTipsData(5);
    ASSERT_EQ(balls.size(), 8u);
    EXPECT_EQ(std::set<int>(balls.begin(), balls.end()).size(), 8u);
    // All six chip cells are among the eight numbers, so the demo reaches each of them.
    for (int pos : rules.ChipsOf(0))
        EXPECT_NE(std::find(balls.begin(), balls.end(), CellAt(0, pos)->CellId), balls.end());
    ASSERT_EQ(rules.debugTips.size(), 1u);
    // Each spin before the forced one lowers the count by one: a count of 2 forces spin 3, and a
    // count of 3 forces spin 4.
    const int forced = rules.debugTips[0] + 1;  // the spin that finds the count at 0
    EXPECT_TRUE(forced == 3 || forced == 4);
    rules.RebuildForTipsData(5);  // a second cycle's count is never read
    // With only lemons on the strips, a line of sevens can only be the forced one. It also stays
    // whole although the card is planned to lose.
    FillStrips(rules, 0, S::Lemon);
    // Going on to spin 6 shows that the forced line comes once and does not return.
    for (int spin = 1; spin <= 6; ++spin) {
        const auto line = Slots::CentreLine(rules.GetEndLogo(0, false));
        EXPECT_EQ(line[0] == S::Seven && line[1] == S::Seven && line[2] == S::Seven, spin == forced) << "spin " << spin;
    }
}

TEST_F(SlotsCellTest, AWholeRoundEndsEachCardAsItsMachineSays) {
    // Card 0 (planned to win) and card 1 (planned to lose) land sevens on every spin.
    class Sevens : public Planned {
        // The strips are filled after the base planning has run, so the spins read these sevens.
        // Cards 2 and 3 keep their own strips, so their outcome is left open and the loop below
        // accepts a win or no win.
        void CalulateCardAndBallInfo() override {
            Planned::CalulateCardAndBallInfo();
            FillStrips(*this, 0, S::Seven);
            FillStrips(*this, 1, S::Seven);
        }
    };
    Planned::plan = {1, 0, 1, 0};
    core::GameCoreFactory::Register(core::GameCoreFactory::ClassNameOf(data::GameMode::SlotsCell),
                                    [] { return std::make_shared<Sevens>(); });
    ASSERT_TRUE(PlayRound(kSlotsStage, 4));
    ASSERT_TRUE(PlayToSummary(600));
    core::GameCore& rules = *Rules();
    int64_t expected = 0;
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardSlotsCell*>(PlayCard(k));
        ASSERT_TRUE(card);
        EXPECT_EQ(rules.GetBingoCount(k), rules.IsHitBingoCardLimit(k) ? 1 : 0) << "a card is never lost: card " << k;
        // Adds up the bingo award of each card from its final count, for comparison with what the
        // summary pays.
        expected += framework::UT_Helper::GetBingoAwardChips(rules.GetBingoCount(k), core::GameCore::BetPerCard());
    }
    EXPECT_EQ(rules.GetBingoCount(0), 1);
    EXPECT_TRUE(dynamic_cast<LC_CardSlotsCell*>(PlayCard(0))->banPut);
    // The loop above has already asserted this cast for every card.
    auto* loser = dynamic_cast<LC_CardSlotsCell*>(PlayCard(1));
    EXPECT_GT(loser->spinsDone, 0);
    EXPECT_EQ(loser->lastLine, (std::vector<SlotIconType>{S::Seven, S::Seven, S::Coin}));
    EXPECT_EQ(rules.GetBingoCount(1), 0);
    // The total already holds chips paid by the machines during play. Reading it just before the
    // summary leaves only the bingo awards in the difference.
    const int64_t fromItems = rules.gameGotItem->GotChips;
    rules.SummaryTheRound();
    EXPECT_EQ(rules.gameGotItem->GotChips - fromItems, expected);
}

}  // namespace
}  // namespace modes_test
