// Open Chest: the key cells of winners and losers, keys opening their own chests, the win at the
// fifth opened chest with the letters' flight before the banner, forced wins, the tips demo, a
// whole round through the play screen and the box widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/RecordManager.h"
#include "engine/Layout.h"
#include "framework/panels/UIManager.h"
#include "modes/openchest/BoxController.h"
#include "modes/openchest/GameCoreOpenChest.h"
#include "modes/openchest/LC_CardChest.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreOpenChest;
using modes::LC_CardChest;
using modes::OpenChestModeUI;

// Plays Open Chest cards with planned or hand-placed keys and checks the way from a daub to a win.
// A daub on a key cell shows the key, the key flies to its chest, and letterId goes up once that
// chest has opened, so the checks have to let simulated time pass in between. The fifth count
// wins; then the letters fly out and the banner follows. A forced bingo skips the chests and the
// letters. UsePlan has to come before the bench or round is built. The last test leaves the cards
// and exercises the box widget alone.
constexpr int kOpenChestStage = 15;
// A key shows for 0.8 s, flies 0.88 s and its chest counts 1.5 s after it opened.
constexpr double kChestCounts = 0.8 + 0.88 + 1.5;

class OpenChestTest : public ModeTest {
protected:
    // Entry k of the plan is for card k: {1, 0, 1, 0} makes cards 0 and 2 winners and cards 1 and
    // 3 losers.
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreOpenChest>(data::GameMode::OpenChest, std::move(plan)); }
    // Needs an Open Chest bench or round to be up, because the result of the cast is dereferenced.
    GameCoreOpenChest& Chest() const { return *dynamic_cast<GameCoreOpenChest*>(Rules()); }
    // A one-card bench whose keys 1..5 sit on `keys`.
    LC_CardChest* Card(std::vector<int> keys) {
        // Writes the key cells into the rules of card 0 while the bench is being built. The entry
        // at index i is the cell of key i + 1. The lambda holds `keys` by reference, so it must
        // run before Bench returns.
        Bench(data::GameMode::OpenChest, 1, [&](core::GameCore& rules) {
            static_cast<GameCoreOpenChest&>(rules).dictOfCellKeysPos[0] = keys;
        });
        return BenchCard<LC_CardChest>(0);
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    // A card without the anchor object counts as showing no banner.
    static bool BannerShown(const LC_CardChest& card) {
        const engine::GameObject* anchor = card.gameObject()->Find("AddBingoAnimTo");
        return anchor && anchor->ActiveSelf();
    }
    // Key ids start at 1 and children at 0, so chest 3 is child 2 of the box.
    static engine::GameObject* ChestChild(const LC_CardChest& card, int keyId) {
        return card.openChestModeUI->_box->gameObject()->Child(static_cast<size_t>(keyId - 1));
    }
    static std::string ChestState(const LC_CardChest& card, int keyId) {
        return ChestChild(card, keyId)->GetComponent<engine::Animator>()->CurrentStateName();
    }
    static size_t LettersOut(const LC_CardChest& card) {
        // The first five children are the places the letters fly to, and letters are added after
        // them. The count is unsigned, so the five places must be there.
        return card.openChestModeUI->_itemMoveParent->gameObject()->ChildCount() - 5;
    }
};

TEST_F(OpenChestTest, WinnersGetAllFiveKeysOnPlannedBallsLosersThreeOrFour) {
    UsePlan({1, 0, 1, 0});
    std::set<int> loserCounts;
    // Whether a loser gets three or four callable keys varies from card to card. Twelve rounds
    // with two losers each give 24 samples, so that both counts turn up for the check at the end.
    for (int round = 0; round < 12; ++round) {
        Bench(data::GameMode::OpenChest, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> keys = Chest().GetKeyPos(k);
            ASSERT_EQ(keys.size(), 5u);
            EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 5u);
            // The cells whose numbers the plan calls; a key elsewhere cannot be opened by a
            // planned ball.
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            int onPlan = 0;
            for (int pos : keys) onPlan += std::count(planned.begin(), planned.end(), pos) > 0 ? 1 : 0;
            if (k % 2 == 0) {
                EXPECT_EQ(onPlan, 5) << "round " << round << " card " << k;
            } else {
                EXPECT_TRUE(onPlan == 3 || onPlan == 4) << "round " << round << " card " << k << ": " << onPlan;
                loserCounts.insert(onPlan);
                // The callable keys come first; the banned ones carry numbers the plan never calls.
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(std::count(planned.begin(), planned.end(), keys[static_cast<size_t>(i)]) > 0, i < onPlan);
            }
            EXPECT_FALSE(CellAt(k, 12)->Lighten) << "nothing is daubed at build";
            // The keys are known from GetKeyPos alone and leave no mark in the cell data.
            for (int pos = 0; pos < 25; ++pos) EXPECT_EQ(CellAt(k, pos)->allPurposeItemId, 0) << "no cell is marked";
        }
        EXPECT_EQ(Chest().DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    EXPECT_EQ(loserCounts, (std::set<int>{3, 4}));
}

TEST_F(OpenChestTest, EachKeyOpensItsOwnChildChestWhereverItStands) {
    // The keys are out of board order on purpose. Cell 20 is the third entry and so holds key 3,
    // although it would be fourth if the cells were sorted; a chest picked by position would be
    // the wrong one.
    LC_CardChest* card = Card({3, 12, 20, 7, 24});
    ASSERT_TRUE(card);
    OpenChestModeUI& view = *card->openChestModeUI;
    ASSERT_EQ(view.chestBoxes.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(view.chestBoxes[static_cast<size_t>(k - 1)].keyId, k);
        EXPECT_EQ(ChestState(*card, k), OpenChestModeUI::kIdleState);
        EXPECT_FALSE(view.GetKeyIcon(k)->gameObject()->ActiveSelf());
    }
    Daub(*card, 20);  // key 3
    const engine::GameObject* key = view.GetKeyIcon(3)->gameObject();
    EXPECT_TRUE(key->ActiveSelf()) << "the key shows on its cell";
    EXPECT_FALSE(CellViewAt(*card, 20)->gameObject()->ActiveSelf());
    // The key shows for 0.8 s and flies for 0.88 s, 1.68 s in all, well inside the limit of 2.5.
    ASSERT_TRUE(StepUntil([&] { return !key->ActiveSelf(); }, 2.5)) << "the key goes into its chest";
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(ChestState(*card, k), k == 3 ? OpenChestModeUI::kOpenState : OpenChestModeUI::kIdleState) << "chest " << k;
    EXPECT_EQ(card->letterId, 0) << "a chest counts once it has opened";
    // Just past the 1.5 s that an opened chest takes to count.
    StepSeconds(1.6);
    EXPECT_EQ(card->letterId, 1);

    Daub(*card, 10);  // not a key: only hidden
    // Longer than the 3.18 s a key would need to be counted, so a wrongly started key would show
    // up in letterId.
    StepSeconds(3.5);
    EXPECT_FALSE(CellViewAt(*card, 10)->gameObject()->ActiveSelf());
    EXPECT_EQ(card->letterId, 1);
    // Three more keys bring the count from 1 to 4. The key on 24 is left alone, so the card must
    // stay without a win.
    for (int pos : {3, 12, 7}) Daub(*card, pos);
    StepSeconds(kChestCounts + 0.5);
    EXPECT_EQ(card->letterId, 4);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "four chests do not win";
}

TEST_F(OpenChestTest, TheFifthOpenedChestWinsThenTheLettersFlyAndTheBannerFollows) {
    LC_CardChest* card = Card({0, 6, 12, 18, 24});
    ASSERT_TRUE(card);
    // All five keys within a second: the win waits for the fifth chest, not the fifth daub.
    for (int pos : {0, 6, 12, 18, 24}) {
        // Starts the daub and moves on without waiting for its end, so that the five keys are on
        // their way at the same time.
        CellViewAt(*card, pos)->OnForceClick();
        StepSeconds(0.2);
    }
    // Now 1.5 s after the first daub. The earliest chest counts at about 3.18 s, so all five cells
    // are daubed and nothing is won yet.
    StepSeconds(0.5);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    // The fifth daub came at 0.8 s, so its chest counts near 3.98 s; the wait runs from 1.5 s to
    // about 4.68 s.
    ASSERT_TRUE(StepUntil([&] { return Won(); }, kChestCounts));
    EXPECT_EQ(card->letterId, 5);
    EXPECT_FALSE(BannerShown(*card)) << "the letters fly first";
    EXPECT_EQ(LettersOut(*card), 5u);
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(ChestChild(*card, k)->ActiveSelf()) << "chest " << k;
    StepSeconds(2.1);
    EXPECT_TRUE(BannerShown(*card));
    // Each letter sits on its place.
    const engine::GameObject* places = card->openChestModeUI->_itemMoveParent->gameObject();
    // Children 0 to 4 are the places and 5 to 9 the letters, so letter i is compared with place i
    // in position and in width.
    for (size_t i = 0; i < 5; ++i) {
        const engine::Vector2 at = places->Child(5 + i)->Rect().Position();
        const engine::Vector2 place = places->Child(i)->Rect().Position();
        EXPECT_NEAR(at.x, place.x, 0.5f);
        EXPECT_NEAR(at.y, place.y, 0.5f);
        EXPECT_NEAR(places->Child(5 + i)->Rect().Size().x, places->Child(i)->Rect().Size().x, 0.5f);
    }
    // A chest opening after the win counts nothing.
    card->CheckBingo(false);
    EXPECT_EQ(card->letterId, 5);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(OpenChestTest, AForcedBingoWinsAtOnceWithoutLettersAndLaterKeysStayHidden) {
    LC_CardChest* card = Card({0, 1, 2, 3, 4});
    ASSERT_TRUE(card);
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
    // The forced win bypasses the chests, so no letter has been counted.
    EXPECT_EQ(card->letterId, 0);
    Step(2);
    EXPECT_TRUE(BannerShown(*card));
    EXPECT_EQ(LettersOut(*card), 0u);
    // Asks for the key directly, as a daub arriving after the win would.
    card->DoShowKeyIcon(CellViewAt(*card, 0)->transform().Position(), 1);
    EXPECT_FALSE(card->openChestModeUI->GetKeyIcon(1)->gameObject()->ActiveSelf()) << "a locked card shows no key";
}

TEST_F(OpenChestTest, ALetterPlaceWithoutItsChestStopsTheFlightAndTheBanner) {
    LC_CardChest* card = Card({0, 1, 2, 3, 4});
    ASSERT_TRUE(card);
    engine::Object::DestroyImmediate(ChestChild(*card, 3));
    // Each unforced check counts as one opened chest, so five calls win without a key having
    // flown.
    for (int i = 0; i < 5; ++i) card->CheckBingo(false);
    EXPECT_TRUE(Won());
    // The flight goes through the places in order and stops at the third, so letters 4 and 5 do
    // not come out although their chests exist.
    EXPECT_EQ(LettersOut(*card), 2u) << "the letters of chests 1 and 2 fly";
    // The test above sees the banner within 2.1 s of the win; three seconds without it show that
    // it is not merely late.
    StepSeconds(3);
    EXPECT_FALSE(BannerShown(*card));
}

TEST_F(OpenChestTest, TheTipsDemoCallsEveryKeyAndADiagonalCellAndItsCardWins) {
    Bench(data::GameMode::OpenChest, 1);
    const std::vector<int> balls = Chest().RebuildForTipsData(5);
    // Five keys and one further cell.
    ASSERT_EQ(balls.size(), 6u);
    for (int pos : Chest().GetKeyPos(0))
        EXPECT_NE(std::find(balls.begin(), balls.end(), CellAt(0, pos)->CellId), balls.end()) << "key at " << pos;
    // The loop looks at cells 6, 12 and 18, the inner cells of the main diagonal.
    bool diagonal = false;
    for (int c = 1; c <= 3; ++c)
        diagonal |= std::find(balls.begin(), balls.end(), CellAt(0, c + c * 5)->CellId) != balls.end();
    EXPECT_TRUE(diagonal);

    RunTipsDemoCycle(data::GameMode::OpenChest, 25, [&](screens::StageTipsBase& tips, core::LC_CardBase& card) {
        auto* demo = dynamic_cast<LC_CardChest*>(&card);
        ASSERT_TRUE(demo);
        EXPECT_EQ(tips.currentCallBallList.size(), 6u);
        // Five letters show that the demo won through its chests; a forced win would have left the
        // count at 0.
        EXPECT_EQ(demo->letterId, 5);
    });
}

TEST_F(OpenChestTest, AWholeRoundWinsThePlannedCardsAndPaysTheirBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kOpenChestStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardChest*>(PlayCard(k));
        ASSERT_TRUE(card);
        // A card wins by its fifth chest or by a forced bingo (a DirectBingo item). A loser's
        // called (planned) balls open at most four chests; a daub by a lighten power-up may
        // still open a banned key.
        int calledKeys = 0;
        for (int pos : Chest().GetKeyPos(k)) calledKeys += rules.IsCalledBall(CellAt(k, pos)->CellId) ? 1 : 0;
        if (k % 2 == 0) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "card " << k;
            EXPECT_EQ(calledKeys, 5) << "card " << k;
        } else {
            EXPECT_TRUE(calledKeys == 3 || calledKeys == 4) << "card " << k << ": " << calledKeys;
        }
        // Checked in one direction only: five chests mean a bingo, but a forced bingo can come
        // with fewer chests open. For the same reason no loser is required to have a count of 0.
        if (card->letterId == 5) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "card " << k;
        }
    }
    EXPECT_EQ(SummaryBingoPay(), BingoAward(4));
}

TEST_F(OpenChestTest, TheBoxWidgetShowsItsPriceAndOpensIntoOneRandomRewardRowPerBox) {
    engine::GameObject* widget =
        engine::Layout::Instantiate(modes::BoxCtrl_Base::kLayout, framework::UIManager::UIRoot(), false);
    ASSERT_TRUE(widget);
    auto* box = widget->GetComponent<modes::BoxController>();
    ASSERT_TRUE(box);
    // With no keys the widget shows its empty side.
    box->InitBoxInfo(0);
    EXPECT_FALSE(box->currentHadBox);
    EXPECT_FALSE(box->_had_Box->ActiveSelf());
    EXPECT_TRUE(box->_no_Box->ActiveSelf());

    box->InitBoxInfo(3);
    EXPECT_TRUE(box->currentHadBox);
    EXPECT_TRUE(box->_had_Box->ActiveSelf());
    EXPECT_FALSE(box->_no_Box->ActiveSelf());
    for (engine::GameObject* hidden : {box->_animLight, box->_box_Open, box->_boxReward}) EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(box->_text_boxPrice->Find("needKeys_Num")->GetComponent<engine::Text>()->GetText(), "x3");
    EXPECT_EQ(box->hadBoxOpen->CurrentStateName(), modes::BoxController::kSwingState);

    const int64_t chips = data::RecordManager::Instance().m_kCashAsset.Chips;
    int ended = 0;
    box->TryOpenBox(3, [&] { ++ended; });
    EXPECT_EQ(box->hadBoxOpen->CurrentStateName(), modes::BoxController::kOpenState);
    // The reward row is a template inside this list. It is the list's only child until the rewards
    // come.
    engine::GameObject* list = box->_boxReward->Parent();
    StepSeconds(1.9);
    EXPECT_EQ(list->ChildCount(), 1u) << "the rewards come 1.98 s after the opening";
    StepSeconds(0.2);
    // The template and one new row for each of the three boxes, seen 2.1 s after the opening.
    ASSERT_EQ(list->ChildCount(), 4u);
    EXPECT_EQ(ended, 0);
    // Starts at 1 to skip the hidden template.
    for (size_t i = 1; i < 4; ++i) {
        modes::BoxCtrl_Base::BoxReward_IC row(list->Child(i));
        EXPECT_TRUE(row.self->ActiveSelf());
        EXPECT_NE(row.icon_Coin->ActiveSelf(), row.icon_Chip->ActiveSelf()) << "one icon per row";
        const int amount = std::stoi(row.amount->GetText());
        if (row.icon_Chip->ActiveSelf()) EXPECT_TRUE(amount >= 4 && amount <= 6) << amount;
        else EXPECT_TRUE(amount >= 200 && amount <= 600) << amount;
    }
    // The end callback was still waiting at 2.1 s and must have run exactly once by 2.4 s.
    StepSeconds(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Chips, chips) << "nothing is credited";
}

}  // namespace
}  // namespace modes_test
