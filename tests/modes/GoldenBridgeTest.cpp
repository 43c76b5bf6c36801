// Golden Bridge: the direction plans of winners and losers, the planning of the arrow cells,
// the climber's moves at the floor and the top, a move that completes the running one, forced
// wins, the tips demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "modes/goldenbridge/GameCoreGoldenBridge.h"
#include "modes/goldenbridge/LC_CardGoldenBridge.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::DirIconType;
using modes::GameCoreGoldenBridge;
using modes::LC_CardGoldenBridge;
using D = DirIconType;

// The whole-round test passes this stage to PlayRoundToSummary and then casts the play screen's
// cards to LC_CardGoldenBridge, so it has to be a stage that plays Golden Bridge.
constexpr int kBridgeStage = 6;

class GoldenBridgeTest : public ModeTest {
protected:
    // One entry per card index: 1 plans a winner, 0 a loser. The tests install the plan before the
    // bench or round whose cards it decides.
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreGoldenBridge>(data::GameMode::GoldenBridge, std::move(plan)); }
    // Dereferences the cast directly, so it may only be used once a Golden Bridge bench or round
    // has set up the rules.
    GameCoreGoldenBridge& Bridge() const { return *dynamic_cast<GameCoreGoldenBridge*>(Rules()); }
    // A one-card bench whose arrow cells are exactly `cells`.
    LC_CardGoldenBridge* Card(std::map<int, DirIconType> cells) {
        // Assigns the whole map, so whatever arrows the planning drew are dropped and card 0 is
        // the only entry left.
        Bench(data::GameMode::GoldenBridge, 1, [&](core::GameCore& rules) {
            dynamic_cast<GameCoreGoldenBridge&>(rules).cardWithDirIconTypeOrder = {{0, cells}};
        });
        return BenchCard<LC_CardGoldenBridge>(0);
    }
    // Asks for a count of exactly 1 besides the reached limit, so a card credited twice also fails
    // this test.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static bool Shown(engine::RectTransform* rect) { return rect && rect->gameObject()->ActiveSelf(); }
    // Counts hidden children too. A count taken earlier is therefore also the index of the first
    // copy made after it, which the tests use to reach the new copies.
    static size_t Copies(const LC_CardGoldenBridge& card) {
        return card.goldenBridgeMode->iconPosition()->gameObject()->ChildCount();
    }
    // Daubs the cells in order, each move left to end before the next daub.
    void Climb(LC_CardGoldenBridge& card, const std::vector<int>& positions) {
        for (int pos : positions) {
            Daub(card, pos);
            // The wait matters: a daub made while the climber still moves would complete the
            // running move early, which is a case with its own test.
            StepSeconds(1.5);
        }
    }
};

TEST_F(GoldenBridgeTest, EachDrawFallsInItsBand) {
    // The rows sit on both edges of each band: for a possible winner 0-80 is UP, 81-95 DOWN and
    // 96-99 None; for a loser 0-50, 51-80 and 81-99.
    const struct { int r; bool bingo; DirIconType dir; } cases[] = {
        {0, true, D::UP},    {80, true, D::UP},    {81, true, D::DOWN},  {95, true, D::DOWN}, {96, true, D::None},
        {99, true, D::None}, {0, false, D::UP},    {50, false, D::UP},   {51, false, D::DOWN}, {80, false, D::DOWN},
        {81, false, D::None}, {99, false, D::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameCoreGoldenBridge::DirOfDraw(c.r, c.bingo), c.dir) << c.r << (c.bingo ? " may win" : " may not");
    // UP counts +3, DOWN -2 and None 0, and the second argument is added as one more draw: 3 - 2 +
    // 0 - 2 + 3 = 2.
    EXPECT_EQ(GameCoreGoldenBridge::CalueteStep({D::UP, D::DOWN, D::None, D::DOWN}, D::UP), 2);
    EXPECT_EQ(GameCoreGoldenBridge::CalueteStep({D::DOWN, D::DOWN}, D::None), -4) << "the plan has no floor";
}

TEST_F(GoldenBridgeTest, WinningPlansReachTheTopLosingPlansStayBelowIt) {
    Bench(data::GameMode::GoldenBridge, 1);
    for (int i = 0; i < 300; ++i) {
        std::vector<DirIconType> win = Bridge().GetDirPlan(true);
        ASSERT_LE(win.size(), 10u);
        const int winSum = GameCoreGoldenBridge::CalueteStep(win, D::None);
        // A winning plan ends either by reaching 12 or by using up its ten draws, so a card
        // planned to win can still hold arrows that sum to less than 12.
        EXPECT_TRUE(winSum >= 12 || win.size() == 10u) << winSum;
        if (winSum >= 12) {
            // Without its last draw the sum must fall below 12, which shows that this draw was the
            // one that crossed the line. As a draw adds at most 3, a winner's sum ends between 12
            // and 14.
            win.pop_back();
            EXPECT_LT(GameCoreGoldenBridge::CalueteStep(win, D::None), 12) << "a winner stops at the draw reaching 12";
        }
        const std::vector<DirIconType> lose = Bridge().GetDirPlan(false);
        ASSERT_LE(lose.size(), 10u);
        EXPECT_LE(GameCoreGoldenBridge::CalueteStep(lose, D::None), 11);
    }
}

TEST_F(GoldenBridgeTest, ArrowCellsCarryPlannedNumbersOnWinnersAndLosers) {
    UsePlan({1, 0, 1, 0, 1, 0});
    for (int round = 0; round < 8; ++round) {
        Bench(data::GameMode::GoldenBridge, 6);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 6; ++k) {
            const auto& cells = Bridge().GetDirIconType(k);
            ASSERT_FALSE(cells.empty());
            ASSERT_LE(cells.size(), 10u);
            std::vector<DirIconType> dirs;
            for (const auto& [pos, dir] : cells) dirs.push_back(dir);
            // The map yields the arrows by position, not in the order they were drawn. That is
            // harmless here because the plain sum does not depend on order.
            const int sum = GameCoreGoldenBridge::CalueteStep(dirs, D::None);
            if (k % 2 == 0) EXPECT_TRUE(sum >= 12 || cells.size() == 10u) << "card " << k << ": " << sum;
            else EXPECT_LE(sum, 11) << "card " << k;
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            EXPECT_GE(planned.size(), cells.size() + 6) << "the arrows and 6 to 9 more cells are called";
            for (const auto& [pos, dir] : cells) {
                if (std::count(planned.begin(), planned.end(), pos)) continue;
                // Only a column whose planned balls are all used up may leave an arrow unplanned.
                const int col = pos % 5;
                for (int ball : Rules()->planCallBallList) {
                    // Balls belong to columns in blocks of 15, so ball 31 gives (31 - 1) / 15 = 2,
                    // the column of position 7. Balls of other columns cannot serve this arrow.
                    if ((ball - 1) / 15 != col) continue;
                    // Each planned ball of the column must already be the number of a planned cell
                    // on this card; one left over could have been given to the arrow.
                    EXPECT_TRUE(std::any_of(planned.begin(), planned.end(),
                                            [&](int p) { return CellAt(k, p)->CellId == ball; }))
                        << "card " << k << " position " << pos;
                }
            }
            for (int pos = 0; pos < 25; ++pos) EXPECT_FALSE(CellAt(k, pos)->Lighten);
        }
        EXPECT_EQ(Bridge().DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(GoldenBridgeTest, MovesStopAtTheFloorAndAtTheTop) {
    // From 1 a DOWN stops at 0 instead of -1, and from 10 or 11 an UP stops at 12 instead of 13 or
    // 14. Landing on 12 wins, whether exactly or by the cut.
    const struct { int from; DirIconType dir; int to; bool won; } cases[] = {
        {0, D::DOWN, 0, false}, {1, D::DOWN, 0, false}, {5, D::DOWN, 3, false}, {5, D::UP, 8, false},
        {9, D::UP, 12, true},   {10, D::UP, 12, true},  {11, D::UP, 12, true},  {4, D::None, 4, false},
    };
    for (const auto& c : cases) {
        LC_CardGoldenBridge* card = Card({});
        ASSERT_TRUE(card);
        engine::RectTransform& climber = card->playerArmature->gameObject()->Rect();
        card->stepIndex = c.from;
        // Setting stepIndex alone does not place the climber. The rows where nothing moves, 0 with
        // DOWN and 4 with None, pass the height check below only because the height is set here.
        climber.SetLocalPosition({climber.LocalPosition().x, card->HeightOfStep(c.from)});
        engine::GameObject* arrow = card->GetArrowAnim(D::UP);
        ASSERT_TRUE(arrow);
        // The arrow is switched on first so that the later checks can see the move switch it off.
        arrow->SetActive(true);
        card->LetPlayerMove(c.dir, arrow, 0);
        if (c.to == c.from) {
            EXPECT_FALSE(arrow->ActiveSelf()) << c.from << ": nothing moves, the arrow goes at once";
            EXPECT_FALSE(card->playerMoveTweener.IsActive());
        }
        StepSeconds(1.5);
        EXPECT_EQ(card->stepIndex, c.to) << "from " << c.from;
        EXPECT_NEAR(climber.LocalPosition().y, card->HeightOfStep(c.to), 0.01f) << "from " << c.from;
        EXPECT_FALSE(arrow->ActiveSelf());
        EXPECT_EQ(Won(), c.won) << "from " << c.from;
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    LC_CardGoldenBridge* card = Card({});
    // Heights are evenly spaced: twelve steps are twelve times the unit, whatever the height of
    // step 0.
    EXPECT_FLOAT_EQ(card->HeightOfStep(12) - card->HeightOfStep(0), 12 * card->moveUnitLocal_Y);
}

TEST_F(GoldenBridgeTest, FourUpsClimbToTheTopAndWinWithTheGoalShown) {
    LC_CardGoldenBridge* card = Card({{0, D::UP}, {6, D::UP}, {12, D::UP}, {18, D::UP}, {24, D::UP}, {3, D::None}});
    ASSERT_TRUE(card);
    EXPECT_TRUE(Shown(card->goldenBridgeMode->flag()));
    EXPECT_FALSE(Shown(card->goldenBridgeMode->aimImage()));
    EXPECT_TRUE(card->playerArmature->gameObject()->ActiveSelf()) << "the start step shows the climber";

    const size_t before = Copies(*card);
    // Calls the click handler directly, without a ball or a daub, to look at the handler's own
    // effect on the copies.
    card->OnCellNumberClickRight(CellViewAt(*card, 3), CellAt(0, 3));
    EXPECT_EQ(Copies(*card), before) << "a None cell only hides";
    Daub(*card, 0);
    EXPECT_EQ(Copies(*card), before + 2) << "an icon and its arrow";
    // Together with the daub of cell 0 this makes three UPs, 3 + 3 + 3 = 9, one UP short of the
    // top.
    Climb(*card, {6, 12});
    EXPECT_EQ(card->stepIndex, 9);
    EXPECT_FALSE(Won());
    Climb(*card, {18});
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Shown(card->goldenBridgeMode->flag()));
    EXPECT_TRUE(Shown(card->goldenBridgeMode->aimImage()));
    EXPECT_FALSE(card->playerArmature->gameObject()->ActiveSelf());
    // Used icons and arrows are hidden rather than removed, so each copy made since the start is
    // still a child and can be checked.
    for (size_t i = before; i < Copies(*card); ++i)
        EXPECT_FALSE(card->goldenBridgeMode->iconPosition()->gameObject()->Child(i)->ActiveSelf()) << "copy " << i;

    const size_t atTop = Copies(*card);
    card->OnCellNumberClickRight(CellViewAt(*card, 24), CellAt(0, 24));
    EXPECT_EQ(Copies(*card), atTop) << "an arrow after the top only hides its cell";
    EXPECT_FALSE(CellViewAt(*card, 24)->gameObject()->ActiveSelf());
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(GoldenBridgeTest, AMoveStartingDuringAnotherCompletesItAndItsWinTestSeesTheNewStep) {
    LC_CardGoldenBridge* card = Card({{0, D::UP}, {1, D::UP}});
    ASSERT_TRUE(card);
    // Two finished UPs put the climber on step 6, so two more moves are needed for the top and the
    // second can interrupt the first.
    Climb(*card, {0, 1});
    ASSERT_EQ(card->stepIndex, 6);
    engine::GameObject* firstArrow = card->GetArrowAnim(D::UP);
    firstArrow->SetActive(true);
    card->LetPlayerMove(D::UP, firstArrow, 0);
    StepSeconds(0.3);
    ASSERT_TRUE(card->playerMoveTweener.IsActive()) << "the first move runs";
    EXPECT_FALSE(Won());
    // stepIndex changes as soon as a move is requested, here from 9 to 12, and only then is the
    // first move completed. Its win test thus reads 12 and the card wins with no time stepped.
    // With the order reversed it would read 9. A move may also come without an arrow.
    card->LetPlayerMove(D::UP, nullptr, 0);
    EXPECT_EQ(card->stepIndex, 12);
    EXPECT_FALSE(firstArrow->ActiveSelf()) << "the first move was completed";
    EXPECT_TRUE(Won()) << "the completed move's win test already saw step 12";
    StepSeconds(2);
    // The second move has ended by now as well, on step 12 again, and must not add a second bingo.
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(GoldenBridgeTest, AForcedBingoWinsAndLaterArrowsShowTheirIconButMoveNothing) {
    LC_CardGoldenBridge* card = Card({{0, D::UP}, {1, D::DOWN}});
    ASSERT_TRUE(card);
    // Position 7 holds no arrow, so the win comes from the forced bingo alone and the climber is
    // still on step 0.
    card->OnCellGetForceBingo(CellViewAt(*card, 7), CellAt(0, 7));
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Shown(card->goldenBridgeMode->aimImage()));
    const size_t before = Copies(*card);
    card->OnCellNumberClickRight(CellViewAt(*card, 0), CellAt(0, 0));
    StepSeconds(1.5);
    // This differs from a card won by climbing, where a later arrow cell makes no copy at all.
    ASSERT_EQ(Copies(*card), before + 1) << "only the icon, no arrow";
    EXPECT_TRUE(card->goldenBridgeMode->iconPosition()->gameObject()->Child(before)->ActiveSelf()) << "the icon stays";
    EXPECT_EQ(card->stepIndex, 0);
    card->ForceClickCellToRandBingo();
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "a card wins once";
}

TEST_F(GoldenBridgeTest, ALoserWhoseDownsComeAtTheFootStillReachesTheTop) {
    // UP UP UP DOWN DOWN UP sums to 8, the most a losing plan may hold is 11.
    const std::map<int, DirIconType> cells{{0, D::UP}, {1, D::UP}, {2, D::UP}, {3, D::DOWN}, {4, D::DOWN}, {5, D::UP}};
    LC_CardGoldenBridge* card = Card(cells);
    ASSERT_TRUE(card);
    // The steps run 0, 0, 3, 6, 9, 12: the floor swallows both DOWNs. A loser's limit of 11 on the
    // plain sum is therefore no promise that the card cannot win.
    Climb(*card, {3, 4, 0, 1, 2, 5});
    EXPECT_TRUE(Won()) << "the DOWNs at step 0 cost nothing";

    card = Card(cells);
    // The steps now run 3, 6, 9, 7, 5, 8, as both DOWNs come high enough to cost their full 2.
    Climb(*card, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(card->stepIndex, 8);
    EXPECT_FALSE(Won());
}

TEST_F(GoldenBridgeTest, TheTipsDemoPlacesItsNineArrowsAndItsBallsWinInAnyOrder) {
    std::vector<int> balls;
    Bench(data::GameMode::GoldenBridge, 1, [&](core::GameCore& rules) { balls = rules.RebuildForTipsData(5); });
    auto* card = BenchCard<LC_CardGoldenBridge>(0);
    ASSERT_TRUE(card);
    ASSERT_EQ(balls.size(), 9u);
    ASSERT_EQ(Bridge().cardWithDirIconTypeOrder.size(), 1u);
    const auto& cells = Bridge().GetDirIconType(0);
    ASSERT_EQ(cells.size(), 9u);
    std::vector<int> order;
    // Turns the balls into positions while keeping the order of the balls, so the climb below
    // follows the demo's own calling order.
    for (int ball : balls)
        for (const auto& [pos, dir] : cells)
            if (CellAt(0, pos)->CellId == ball) order.push_back(pos);
    ASSERT_EQ(order.size(), 9u) << "every demo ball is an arrow cell's number";
    std::vector<DirIconType> dirs;
    for (const auto& [pos, dir] : cells) dirs.push_back(dir);
    // With nine arrows only six UPs, two DOWNs and one None give 18 - 4 = 14. The floor can only
    // raise the result, so the climber gets to 12 in whatever order the balls come.
    EXPECT_EQ(GameCoreGoldenBridge::CalueteStep(dirs, D::None), 14);
    Climb(*card, order);
    EXPECT_TRUE(Won());

    // The demo panel: its card wins and the cycle starts over on a new card.
    EXPECT_EQ(RunTipsDemoCycle(data::GameMode::GoldenBridge, 30).size(), 9u);
}

TEST_F(GoldenBridgeTest, AWholeRoundWinsTheCardsThatReachTheTopAndPaysThem) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kBridgeStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardGoldenBridge*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int bingos = rules.GetBingoCount(k);
        // Holds for losers too: they are not required to stay without a bingo, since DOWNs at the
        // floor can let them reach the top.
        EXPECT_EQ(bingos, card->stepIndex == 12 ? 1 : 0) << "card " << k;
        if (k % 2 == 0) {
            std::vector<DirIconType> dirs;
            bool allPlanned = true;
            const std::vector<int> planned = PlannedPositions(rules, k);
            for (const auto& [pos, dir] : Bridge().GetDirIconType(k)) {
                dirs.push_back(dir);
                allPlanned = allPlanned && std::count(planned.begin(), planned.end(), pos) > 0;
            }
            // The plan alone does not guarantee the win. An arrow may have found no planned ball
            // in its column, or ten draws may have summed to less than 12, so such cards are left
            // out.
            if (allPlanned && GameCoreGoldenBridge::CalueteStep(dirs, D::None) >= 12) {
                EXPECT_EQ(bingos, 1) << "a winner whose arrows were all called reaches the top: card " << k;
            }
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
