// Diamonds Park: where the planning hides diamonds for winners and losers (never on a lit cell),
// diamonds flying into their column's counter and the merge that wins, a forced win, the tips
// demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "modes/diamondspark/DiamondsParkTips.h"
#include "modes/diamondspark/GameCoreDiamondsPark.h"
#include "modes/diamondspark/LC_CardDiamondsPark.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::DiamGrowInfo;
using modes::GameCoreDiamondsPark;
using modes::LC_CardDiamondsPark;

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

class DiamondsParkTest : public ModeTest {
protected:
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreDiamondsPark>(data::GameMode::DiamondsPark, std::move(plan)); }
    GameCoreDiamondsPark& Park() const { return *dynamic_cast<GameCoreDiamondsPark*>(Rules()); }
    // A one-card bench whose diamonds lie under the cells at `positions` only.
    LC_CardDiamondsPark* Card(const std::vector<int>& positions) {
        Bench(data::GameMode::DiamondsPark, 1, [&](core::GameCore& rules) {
            std::vector<int> numbers;
            for (int pos : positions) numbers.push_back(rules.GetCellData(0, pos % 5, pos / 5)->CellId);
            static_cast<GameCoreDiamondsPark&>(rules).dictOfCellDiamodID = {{0, numbers}};
        });
        return BenchCard<LC_CardDiamondsPark>(0);
    }
    // The card's daub step for the cell at `pos`, as the end of its daub calls it.
    void DaubStep(LC_CardDiamondsPark& card, int pos) {
        core::LC_Cell* view = CellViewAt(card, pos);
        CellAt(0, pos)->Lighten = true;
        card.OnCellNumberClickRight(view, CellAt(0, pos));
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static std::string Shown(const DiamGrowInfo& counter) { return counter._progessText->GetText(); }
    static bool Active(const engine::RectTransform* rect) { return rect && rect->gameObject()->ActiveSelf(); }
};

TEST_F(DiamondsParkTest, EachPlannedColumnHidesOneDiamondAWinnerTwoInOneColumnAndDecoysLieOffThePlan) {
    UsePlan({1, 0, 1, 0});
    for (int round = 0; round < 10; ++round) {
        core::GameCore* rules = Bench(data::GameMode::DiamondsPark, 4);
        ASSERT_TRUE(rules);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int>& diamonds = Park().GetCellIdWithDiamod(k);
            int pairColumns = 0;
            std::vector<int> unplanned;  // column by column, lit cells left out
            for (int col = 0; col < 5; ++col) {
                int planned = 0, plannedDiamonds = 0;
                for (int row = 0; row < 5; ++row) {
                    const core::Cell* cell = CellAt(k, col + row * 5);
                    const bool onPlan = Contains(rules->planCallBallList, cell->CellId) && !cell->Lighten;
                    const bool diamond = Contains(diamonds, cell->CellId);
                    planned += onPlan ? 1 : 0;
                    plannedDiamonds += onPlan && diamond ? 1 : 0;
                    if (!onPlan && !cell->Lighten) unplanned.push_back(cell->CellId);
                    EXPECT_FALSE(diamond && cell->Lighten) << "no diamond on a lit cell: card " << k;
                }
                if (planned == 0) EXPECT_EQ(plannedDiamonds, 0);
                else EXPECT_TRUE(plannedDiamonds == 1 || plannedDiamonds == 2) << "card " << k << " column " << col;
                pairColumns += plannedDiamonds == 2 ? 1 : 0;
            }
            EXPECT_EQ(pairColumns, k % 2 == 0 ? 1 : 0) << "round " << round << " card " << k;
            // The decoys: the first six to nine unplanned cells, leftmost columns first.
            std::vector<int> decoys;
            for (int number : diamonds)
                if (!Contains(rules->planCallBallList, number)) decoys.push_back(number);
            EXPECT_TRUE(decoys.size() >= std::min<size_t>(6, unplanned.size()) && decoys.size() <= 9) << decoys.size();
            unplanned.resize(std::min(unplanned.size(), decoys.size()));
            EXPECT_EQ(decoys, unplanned) << "card " << k;
        }
        EXPECT_EQ(Park().DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(DiamondsParkTest, APlannedCentreDaubedAtBuildNeverCarriesADiamond) {
    // A plan calling only the lit centre and one more number of its column: the centre must not
    // take that column's planned diamond (nor the winner's pair), else it could never be found.
    UsePlan({1});
    Bench(data::GameMode::DiamondsPark, 1);
    core::Cell* centre = CellAt(0, 12);
    ASSERT_TRUE(centre->Lighten);
    const int other = CellAt(0, 2)->CellId;
    for (int draw = 0; draw < 20; ++draw) {
        Rules()->planCallBallList = {centre->CellId, other};
        Park().RebuildCardData();
        const std::vector<int>& diamonds = Park().GetCellIdWithDiamod(0);
        EXPECT_FALSE(Contains(diamonds, centre->CellId));
        EXPECT_EQ(diamonds.front(), other) << "the column's one findable planned number";
        EXPECT_EQ(std::count(diamonds.begin(), diamonds.end(), other), 1);
    }
}

TEST_F(DiamondsParkTest, TwoDiamondsOfAColumnMergeAndWinAfterTheirFlight) {
    LC_CardDiamondsPark* card = Card({0, 5, 11});
    ASSERT_TRUE(card);
    ASSERT_EQ(card->diamGrowInfos.size(), 5u);
    DiamGrowInfo& first = *card->diamGrowInfos[0];
    EXPECT_EQ(Shown(first), "0/2");
    EXPECT_FALSE(card->normalDiamodIcon->gameObject()->ActiveSelf());
    EXPECT_TRUE(card->HasDiamond(*CellViewAt(*card, 0)));
    EXPECT_FALSE(CellViewAt(*card, 0)->CellBG->Enabled()) << "the mark is never shown on the cell";
    EXPECT_FALSE(card->HasDiamond(*CellViewAt(*card, 1)));

    DaubStep(*card, 1);  // no diamond: the number vanishes, nothing flies
    EXPECT_FALSE(CellViewAt(*card, 1)->gameObject()->ActiveSelf());
    DaubStep(*card, 11);  // a diamond of another column
    DaubStep(*card, 0);
    StepSeconds(1.5);
    EXPECT_EQ(first.DiamCount(), 1);
    EXPECT_EQ(Shown(first), "1/2");
    EXPECT_TRUE(Active(first._diamIconSmall_1));
    EXPECT_EQ(card->diamGrowInfos[1]->DiamCount(), 1);
    EXPECT_FALSE(Won());

    DaubStep(*card, 5);
    StepSeconds(1.9);
    EXPECT_FALSE(Won()) << "0.48 + 0.88 + 0.68 s after the daub";
    StepSeconds(0.3);
    EXPECT_TRUE(Won());
    EXPECT_EQ(Shown(first), "2/2");
    EXPECT_TRUE(Active(first._diamIconBig));
    EXPECT_TRUE(Active(first._lightUI));
    EXPECT_TRUE(card->gameObject()->Find("LockBingoLimit")->ActiveSelf());
}

TEST_F(DiamondsParkTest, TwoDiamondsDaubedTogetherBothFlyToTheFirstSlotAndTheSecondWins) {
    LC_CardDiamondsPark* card = Card({3, 8, 13});
    ASSERT_TRUE(card);
    DiamGrowInfo& counter = *card->diamGrowInfos[3];
    const size_t nodes = counter.gameObject()->ChildCount();
    DaubStep(*card, 3);
    DaubStep(*card, 8);
    StepSeconds(1.0);
    ASSERT_EQ(counter.gameObject()->ChildCount(), nodes + 2) << "two diamonds in flight";
    for (size_t i = nodes; i < nodes + 2; ++i) {
        engine::RectTransform& flying = counter.gameObject()->Child(i)->Rect();
        EXPECT_NEAR(flying.Position().x, CellViewAt(*card, 3)->transform().Position().x, 40.0f);
    }
    StepSeconds(0.5);
    EXPECT_EQ(counter.gameObject()->ChildCount(), nodes) << "the copies are gone once they land";
    EXPECT_NEAR(counter._megraParticl->Position().x, (counter._diamIconSmall_1->Position().x + counter._diamIconSmall_2->Position().x) / 2, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return Won(); }, 1.0));
    DaubStep(*card, 13);  // a full counter takes no third diamond
    StepSeconds(2.5);
    EXPECT_EQ(counter.DiamCount(), 2);
    EXPECT_EQ(counter.gameObject()->ChildCount(), nodes);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(DiamondsParkTest, AForcedBingoWinsAtOnceWithoutADiamondAndOnlyOnce) {
    LC_CardDiamondsPark* card = Card({});
    ASSERT_TRUE(card);
    card->CheckBingo(false);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(DiamondsParkTest, TheTipsDemoCallsUpToFiveDiamondsAndWinsWhenItsPairIsAmongThem) {
    Bench(data::GameMode::DiamondsPark, 1);
    for (int i = 0; i < 10; ++i) {
        const std::vector<int> balls = Park().RebuildForTipsData(5);
        const std::vector<int>& diamonds = Park().GetCellIdWithDiamod(0);
        ASSERT_EQ(balls.size(), std::min<size_t>(5, diamonds.size()));
        for (int ball : balls) EXPECT_TRUE(Contains(std::vector<int>(diamonds.begin(), diamonds.begin() + 5), ball));
    }

    auto* tips = dynamic_cast<modes::DiamondsParkTips*>(OpenTipsDemo(data::GameMode::DiamondsPark));
    ASSERT_TRUE(tips);
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(StepUntil([&] { return dynamic_cast<LC_CardDiamondsPark*>(tips->DemoCard()) != nullptr; }, 8));
        core::LC_CardBase* demo = tips->DemoCard();
        const std::vector<int> balls = tips->currentCallBallList;
        // The pair: two called numbers in one column.
        bool pair = false;
        for (int col = 0; col < 5; ++col) {
            int called = 0;
            for (int row = 0; row < 5; ++row) called += Contains(balls, tips->gameCore->GetCellData(0, col, row)->CellId);
            pair = pair || called >= 2;
        }
        ASSERT_TRUE(StepUntil([&] { return tips->gameCore->GetBingoCount(0) == 1 || tips->DemoCard() != demo; }, 25));
        EXPECT_EQ(tips->gameCore->GetBingoCount(0), pair ? 1 : 0) << "cycle " << cycle;
        ASSERT_TRUE(StepUntil([&] { return tips->DemoCard() != demo; }, 25));
    }
}

TEST_F(DiamondsParkTest, AWholeRoundWinsThePlannedCardsAndPaysTheirBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRound(7, 4));
    core::GameCore& rules = *Rules();
    ASSERT_TRUE(StepUntil([&] { return PlayCard(3) && PlayCard(3)->IsBound(); }, 10));
    std::vector<int> plan = rules.planCallBallList;
    plan.insert(plan.end(), rules.calledBallList.begin(), rules.calledBallList.end());
    ASSERT_TRUE(PlayToSummary(600));
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardDiamondsPark*>(PlayCard(k));
        ASSERT_TRUE(card);
        int fullColumn = -1;
        for (int col = 0; col < 5; ++col)
            if (card->diamGrowInfos[static_cast<size_t>(col)]->DiamCount() == 2) fullColumn = col;
        EXPECT_EQ(rules.GetBingoCount(k), fullColumn >= 0 ? 1 : 0) << "card " << k;
        if (k % 2 == 0) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "its pair was called: card " << k;
        } else if (fullColumn >= 0) {
            // A loser wins only through a decoy: one daubed by a power-up or called outside the plan.
            bool decoyFound = false;
            for (int row = 0; row < 5; ++row) {
                const core::Cell* cell = rules.GetCellData(k, fullColumn, row);
                decoyFound = decoyFound ||
                             (Contains(Park().GetCellIdWithDiamod(k), cell->CellId) && !Contains(plan, cell->CellId) && cell->Lighten);
            }
            EXPECT_TRUE(decoyFound) << "card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
