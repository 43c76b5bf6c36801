// Gamble Poker: the rank table and the ban of a loser's ranks, the planning of winners and
// losers, cards landing in their slots and the win at the target, full slots, the tips demo and
// a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "modes/gamblepoker/GameCoreGamblePoker.h"
#include "modes/gamblepoker/LC_CardGamblePoker.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreGamblePoker;
using modes::LC_CardGamblePoker;
using modes::PokerType;
using P = PokerType;
using Item = GameCoreGamblePoker::PokerItem;

constexpr int kGamblePokerStage = 22;
// A daubed card grows for 0.48 s and sits in its slot 0.75 s after its jump began.
constexpr double kLanding = 0.48 + 0.75;

// --- The tables ---

TEST(GamblePokerRulesTest, RanksCountTheirFaceValueAndCarryTheirPictureNames) {
    // Each rank's enumerator is worth its points, which later sums rely on when they cast it to
    // int. Night is the rank worth 9, and its name string is spelled the same way.
    const struct { PokerType rank; int points; const char* name; } rows[] = {
        {P::None, 0, "None"}, {P::Ace, 1, "Ace"}, {P::Two, 2, "Two"},     {P::Eight, 8, "Eight"},
        {P::Night, 9, "Night"}, {P::Ten, 10, "Ten"}, {P::J, 11, "J"},    {P::Q, 12, "Q"}, {P::K, 13, "K"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GameCoreGamblePoker::CaluatePokerValue({row.rank}), row.points) << row.name;
        EXPECT_EQ(modes::PokerTypeName(row.rank), row.name);
    }
    // 1 + 0 + 13 + 0 + 5 = 19. Empty slots are None and add nothing, so a partly filled pool can
    // be summed without filtering it first.
    EXPECT_EQ(GameCoreGamblePoker::CaluatePokerValue({P::Ace, P::None, P::K, P::None, P::Five}), 19);
}

TEST(GamblePokerRulesTest, BanKeepsTheRanksWhoseRunningSumStaysBelowTheTarget) {
    // A rank is banned when the kept sum plus it reaches the target; the ranks after it are
    // still weighed against the kept sum.
    const struct { std::vector<PokerType> ranks; int target; std::vector<PokerType> banned; } cases[] = {
        {{P::K, P::Q, P::J}, 15, {P::Q, P::J}},
        {{P::K, P::Ace, P::Two}, 15, {P::Two}},
        {{P::Five, P::Four, P::Three}, 12, {P::Three}},  // reaching the target exactly is banned
        {{P::Ten, P::K, P::Two}, 15, {P::K}},
        {{P::Ten, P::Night, P::Ace, P::Q, P::Two}, 20, {P::Ace, P::Q, P::Two}},
        {{P::Two, P::Three}, 55, {}},
    };
    // With {Ten, K, Two} and target 15, Ten is kept at 10, K would make 23 and is banned, and Two
    // is weighed against 10 again, giving 12, and is kept. With {K, Ace, Two}, Ace brings 13 to 14
    // and stays, while Two would make 16 and goes.
    for (const auto& c : cases) {
        const std::vector<PokerType> banned = GameCoreGamblePoker::BanPokerType(c.ranks, c.target);
        EXPECT_EQ(banned, c.banned) << "target " << c.target;
        // Rebuilding the kept list by rank value works because no case lists the same rank twice.
        std::vector<PokerType> kept;
        for (PokerType r : c.ranks)
            if (std::find(banned.begin(), banned.end(), r) == banned.end()) kept.push_back(r);
        EXPECT_LT(GameCoreGamblePoker::CaluatePokerValue(kept), c.target);
        // Each case's first rank is below its target on its own, so the kept list cannot be empty
        // and front() is valid.
        EXPECT_EQ(kept.front(), c.ranks.front()) << "the first rank is always kept";
    }
}

TEST(GamblePokerRulesTest, RankDrawsAreDistinctRanksOfThePool) {
    // The pool is a static member shared by all rule objects, and it has to be filled by a prepare
    // call before ranks are drawn.
    GameCoreGamblePoker rules;
    rules.PrepareCellBoard_Mode();
    ASSERT_EQ(GameCoreGamblePoker::PokersType.size(), 13u);
    rules.PrepareCellBoard_Mode();
    EXPECT_EQ(GameCoreGamblePoker::PokersType.size(), 13u) << "the pool is filled once";
    // Five is the number of ranks in a target and ten the number of poker cells on a card.
    // Thirteen empties the whole pool, so a draw that could repeat a rank would show up there.
    for (int count : {5, 10, 13}) {
        const std::vector<PokerType> drawn = GameCoreGamblePoker::GetRandPoker(count);
        ASSERT_EQ(drawn.size(), static_cast<size_t>(count));
        EXPECT_EQ(std::set<PokerType>(drawn.begin(), drawn.end()).size(), drawn.size());
        for (PokerType r : drawn) EXPECT_TRUE(r >= P::Ace && r <= P::K);
    }
}

// --- The round ---

class GamblePokerTest : public ModeTest {
protected:
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreGamblePoker>(data::GameMode::GamblePoker, std::move(plan)); }
    // The cast result is dereferenced unchecked, so a Gamble Poker bench or round must already be
    // in place.
    GameCoreGamblePoker& Poker() const { return *dynamic_cast<GameCoreGamblePoker*>(Rules()); }
    // A one-card bench with the given poker cells and target.
    LC_CardGamblePoker* Card(std::vector<Item> items, std::vector<PokerType> top) {
        // The callback overwrites what the planner chose for card 0. The total is computed from
        // the same ranks that are stored beside it, so the two fields cannot disagree.
        Bench(data::GameMode::GamblePoker, 1, [&](core::GameCore& rules) {
            auto& poker = static_cast<GameCoreGamblePoker&>(rules);
            poker.dictPushPokerInfo[0] = items;
            poker.dictTopItem[0] = {GameCoreGamblePoker::CaluatePokerValue(top), top};
        });
        return BenchCard<LC_CardGamblePoker>(0);
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static std::string SumShown(const LC_CardGamblePoker& card) { return card.gamblePokerModeUI->_pointGetValue->GetText(); }
    // A slot's cards are its child objects. A card is parented to the slot before it has arrived,
    // so one in flight is counted too.
    static size_t CardsIn(const LC_CardGamblePoker& card, int slot) {
        return card.gamblePokerModeUI->_pokerButom->gameObject()->Child(static_cast<size_t>(slot))->ChildCount();
    }
    // The daub's end as the cell view reports it.
    void DaubNow(LC_CardGamblePoker& card, int pos) {
        core::LC_Cell* view = CellViewAt(card, pos);
        // Calling the handler directly adds no stepping of its own, which lets a test have several
        // cards on their way at once.
        card.OnCellNumberClickRight(view, CellAt(0, pos));
    }
};

TEST_F(GamblePokerTest, WinnersGetTenPokerCellsOnPlannedBallsLosersOnlyRanksBelowTheTarget) {
    UsePlan({1, 0, 1, 0});
    // Ten poker cells and fifteen pieces add up to the 25 cells of a card. With the board this
    // full, a piece placed without regard to the poker cells would land on one.
    core::GameCore::puzzlePerCardAmountList() = {15, 15, 15, 15};  // every other cell takes a piece
    for (int round = 0; round < 12; ++round) {
        Bench(data::GameMode::GamblePoker, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        EXPECT_EQ(GameCoreGamblePoker::PokersType.size(), 13u);
        for (int k = 0; k < 4; ++k) {
            const auto& top = Poker().TopItemOf(k);
            ASSERT_EQ(top.pokerTypeList.size(), 5u);
            EXPECT_EQ(std::set<PokerType>(top.pokerTypeList.begin(), top.pokerTypeList.end()).size(), 5u);
            EXPECT_EQ(top.pokerTotalValue, GameCoreGamblePoker::CaluatePokerValue(top.pokerTypeList));
            // Five different ranks sum to at least 1 + 2 + 3 + 4 + 5 = 15 and at most 9 + 10 + 11
            // + 12 + 13 = 55.
            EXPECT_TRUE(top.pokerTotalValue >= 15 && top.pokerTotalValue <= 55);

            const std::vector<Item>& items = Poker().PokerItemsOf(k);
            ASSERT_EQ(items.size(), 10u);
            std::set<int> positions;
            std::set<PokerType> ranks;
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            int callableSum = 0;
            int callable = 0;
            for (const Item& item : items) {
                positions.insert(item.cellPos);
                ranks.insert(item.pokerType);
                // Only poker cells whose position carries a planned ball can be reached by the
                // calls, so only their ranks enter the sum.
                const bool onPlan = std::count(planned.begin(), planned.end(), item.cellPos) > 0;
                callable += onPlan ? 1 : 0;
                callableSum += onPlan ? static_cast<int>(item.pokerType) : 0;
                EXPECT_EQ(CellAt(k, item.cellPos)->ObjType, data::ObjectType::None) << "no item on a poker cell";
            }
            EXPECT_EQ(positions.size(), 10u);
            EXPECT_EQ(ranks.size(), 10u);
            if (k % 2 == 0) {
                EXPECT_EQ(callable, 10) << "round " << round << " card " << k;
            } else {
                // Ten different ranks are worth at least 55 together, which no target exceeds. A
                // loser therefore needs some poker cells off the plan, and the rest must stay
                // strictly below the target.
                EXPECT_LT(callableSum, top.pokerTotalValue) << "round " << round << " card " << k;
            }
        }
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(GamblePokerTest, CardsFillTheSlotsInDaubOrderEachShowingTheSumOfItsOwnDaub) {
    // Target 3 + 4 + 5 + 6 + 8 = 26.
    LC_CardGamblePoker* card = Card({{0, P::K}, {6, P::Q}, {12, P::Ace}, {18, P::Two}, {24, P::Ten}},
                                    {P::Three, P::Four, P::Five, P::Six, P::Eight});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->gamblePokerModeUI->_pointValue->GetText(), "=26");
    EXPECT_EQ(SumShown(*card), "0");
    EXPECT_FALSE(card->gamblePokerModeUI->tweener.IsActive()) << "the sum reads 0 without a pulse";
    EXPECT_TRUE(card->gameObject()->Find("AddCellBoardTo/CellBoardBG")->ActiveSelf()) << "the board background shows";
    Daub(*card, 7);  // not a poker cell
    EXPECT_FALSE(CellViewAt(*card, 7)->gameObject()->ActiveSelf());
    // A daub outside the poker cells must not use up a slot, so the first slot is still empty
    // here.
    EXPECT_EQ(card->currentPokerPool[0], P::None);

    // Two cards in quick succession take consecutive slots; each shows the sum of its own daub.
    DaubNow(*card, 6);
    Step(2);
    DaubNow(*card, 0);
    // The slots are taken at the daub and not at the landing. Otherwise the second card, daubed
    // while the first is still moving, would claim the same slot.
    EXPECT_EQ(card->currentPokerPool[0], P::Q);
    EXPECT_EQ(card->currentPokerPool[1], P::K);
    EXPECT_FALSE(CellViewAt(*card, 0)->gameObject()->ActiveSelf());
    // The pool already holds 12 + 13 = 25, but the text must still read 12 just before the second
    // landing. Checking 0.1 s before and 0.2 s after that landing shows that each card carries its
    // own sum.
    StepSeconds(kLanding - 0.1);
    EXPECT_EQ(SumShown(*card), "12");
    EXPECT_TRUE(card->gamblePokerModeUI->tweener.IsActive()) << "every landing pulses the sum";
    StepSeconds(0.3);
    EXPECT_EQ(SumShown(*card), "25");
    EXPECT_EQ(CardsIn(*card, 0), 1u);
    EXPECT_EQ(CardsIn(*card, 1), 1u);
    const engine::RectTransform& landed = card->gamblePokerModeUI->_pokerButom->gameObject()->Child(1)->Child(0)->Rect();
    // The position is relative to the slot, so zero on both axes means that the card rests exactly
    // on it.
    EXPECT_NEAR(landed.LocalPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(landed.LocalPosition().y, 0.0f, 0.01f);
    // The extra second gives a mistaken win time to appear; the sum is one point short.
    StepSeconds(1);
    EXPECT_FALSE(Won()) << "25 of 26";
}

TEST_F(GamblePokerTest, TheWinWaitsForTheDecidingCardsLandingAndComesOnce) {
    LC_CardGamblePoker* card = Card({{0, P::K}, {6, P::Q}, {12, P::Ace}}, {P::Three, P::Four, P::Five, P::Six, P::Seven});
    ASSERT_TRUE(card);
    DaubNow(*card, 0);
    DaubNow(*card, 6);  // 13 + 12 = 25 reaches the target of 25
    // The win is looked for 0.15 s before and 0.15 s after the second card's landing, which ties
    // it to the landing and not to the daub that already reached the target.
    StepSeconds(kLanding - 0.15);
    EXPECT_FALSE(Won());
    StepSeconds(0.3);
    EXPECT_TRUE(Won());
    EXPECT_EQ(SumShown(*card), "25");
    // The Ace is daubed after the win. It must neither hide its cell nor take the third slot.
    DaubNow(*card, 12);
    EXPECT_TRUE(CellViewAt(*card, 12)->gameObject()->ActiveSelf()) << "a locked card keeps its daubed cells";
    EXPECT_EQ(card->currentPokerPool[2], P::None);
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(GamblePokerTest, FiveRanksBelowTheTargetLeaveTheCardOpenAndASixthIsOnlyHidden) {
    LC_CardGamblePoker* card = Card({{0, P::Ace}, {1, P::Two}, {2, P::Three}, {3, P::Four}, {4, P::Five}, {5, P::K}},
                                    {P::Ten, P::J, P::Q, P::K, P::Night});
    ASSERT_TRUE(card);
    // Five daubs without a frame between them must still take five different slots. Their ranks
    // sum to 15 against a target of 9 + 10 + 11 + 12 + 13 = 55.
    for (int pos : {0, 1, 2, 3, 4}) DaubNow(*card, pos);
    StepSeconds(kLanding + 0.5);
    EXPECT_EQ(SumShown(*card), "15");
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(CardsIn(*card, slot), 1u) << "slot " << slot;
    // All slots are taken, so the K hides its cell but adds no card and no points; counting it
    // would show 28.
    DaubNow(*card, 5);
    StepSeconds(kLanding + 0.5);
    EXPECT_FALSE(CellViewAt(*card, 5)->gameObject()->ActiveSelf());
    EXPECT_EQ(SumShown(*card), "15");
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(CardsIn(*card, slot), 1u) << "slot " << slot;
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    CallBall(0);
    card->CheckBingo(false);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "only a forced check wins";
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
}

TEST_F(GamblePokerTest, AFadingCardJumpsToItsSlotAndIsGoneWithoutCallingBack) {
    LC_CardGamblePoker* card = Card({{0, P::K}}, {P::Three, P::Four, P::Five, P::Six, P::Seven});
    ASSERT_TRUE(card);
    int called = 0;
    // The view is called directly for slot 2, bypassing the card's daub handling, which is why the
    // pool below must remain untouched. The counter shows whether the callback was run.
    card->gamblePokerModeUI->ShowGetPokerButItsSmaller(CellViewAt(*card, 0), 2, P::K, [&] { ++called; });
    ASSERT_EQ(CardsIn(*card, 2), 1u);
    // At 0.6 s the image still exists and is partly transparent; one second later it must have
    // removed itself from the slot.
    StepSeconds(0.6);
    const auto* image = card->gamblePokerModeUI->_pokerButom->gameObject()->Child(2)->Child(0)->GetComponent<engine::Image>();
    EXPECT_EQ(image->Sprite(), "Modes/GamblePoker/K");
    EXPECT_LT(image->GetColor().a, 1.0f);
    StepSeconds(1.0);
    EXPECT_EQ(CardsIn(*card, 2), 0u);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(card->currentPokerPool[2], P::None) << "the slots stay as they were";
}

TEST_F(GamblePokerTest, TheTipsDemoCallsAllTenPokerCellsAndFillsItsFiveSlots) {
    Bench(data::GameMode::GamblePoker, 1);
    const std::vector<int> balls = Poker().RebuildForTipsData(5);
    ASSERT_EQ(balls.size(), 10u);
    // Ten calls that contain the number of each poker cell leave no room for other numbers.
    for (const Item& item : Poker().PokerItemsOf(0))
        EXPECT_NE(std::find(balls.begin(), balls.end(), CellAt(0, item.cellPos)->CellId), balls.end());

    screens::StageTipsBase* tips = OpenTipsDemo(data::GameMode::GamblePoker);
    ASSERT_TRUE(tips);
    auto* demo = dynamic_cast<LC_CardGamblePoker*>(tips->DemoCard());
    ASSERT_TRUE(demo);
    EXPECT_EQ(tips->currentCallBallList.size(), 10u);
    const int target = demo->pokerTopItem.pokerTotalValue;
    // The pool is read anew at each call, so the same lambda serves both the comparison and its
    // failure message.
    const auto sum = [&] {
        return GameCoreGamblePoker::CaluatePokerValue({demo->currentPokerPool.begin(), demo->currentPokerPool.end()});
    };
    // The demo card wins at the landing that reaches its target, else fills its five slots.
    ASSERT_TRUE(StepUntil([&] { return tips->gameCore->IsHitBingoCardLimit(0) || demo->currentPokerPool[4] != P::None; }, 30));
    // The last slot is filled at the daub, before its card has landed, so the landing must pass
    // before the outcome is compared.
    StepSeconds(kLanding + 0.2);
    // Either outcome is valid, since five of the ten ranks may fall short of the target; the
    // card's state only has to agree with its sum.
    EXPECT_EQ(tips->gameCore->IsHitBingoCardLimit(0), sum() >= target) << sum() << " of " << target;
    // The old card is compared by address only, as it may be destroyed by then. A null demo card
    // is passed over until a new one appears.
    ASSERT_TRUE(StepUntil([&] { return tips->DemoCard() && tips->DemoCard() != demo; }, 30)) << "the demo starts over";
}

TEST_F(GamblePokerTest, AWholeRoundEndsEachCardAsItsFirstFiveRanksSay) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kGamblePokerStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardGamblePoker*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int target = card->pokerTopItem.pokerTotalValue;
        const int sum = GameCoreGamblePoker::CaluatePokerValue({card->currentPokerPool.begin(), card->currentPokerPool.end()});
        // A card whose slots reached the target won; the others won only by a forced bingo.
        if (sum >= target) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "card " << k;
        }
        if (k % 2 == 1) {
            // This sums the called poker cells and not the pool, so cells that were daubed without
            // being called do not count against the plan.
            int called = 0;
            for (const Item& item : card->pokerItems)
                called += rules.IsCalledBall(CellAt(k, item.cellPos)->CellId) ? static_cast<int>(item.pokerType) : 0;
            EXPECT_LT(called, target) << "a loser's called poker cells stay below its target: card " << k;
        } else {
            for (const Item& item : card->pokerItems)
                EXPECT_TRUE(rules.IsCalledBall(CellAt(k, item.cellPos)->CellId)) << "card " << k;
        }
    }
    // The payout is compared through the summary, so bingos that were forced are included like the
    // others.
    EXPECT_EQ(SummaryBingoPay(), BingoAward(4));
}

}  // namespace
}  // namespace modes_test
