// The bet screen and the tips panels, driven by taps on a headless engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/rules/CoreServices.h"
#include "core/rules/GameCoreClassic.h"
#include "core/rules/GameCoreFactory.h"
#include "core/views/LC_CardBase.h"
#include "data/RecordManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/bet/BetPanel.h"
#include "screens/bet/BetScreenHooks.h"
#include "screens/bet/BetSelectCards.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/tips/ClassicTips.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using core::GameCore;
using framework::UIManager;
using framework::UIPanelType;
using screens::BetPanel;
using screens::StageTipsBase;

// The tests find and close the panel by this asset, so the bundle and path must keep the spelling
// the game opens it with.
const framework::GameAsset kClassicTips("Commonn", "Prefabs/StageTips/ClassicTips");
// The record stores 1 under this key once the demo was shown; with 0 the hint is still due.
const std::string kClassicHintKey = "Classictipsautohint";

// The tests work on the live BetPanel through taps and simulated time. Step(n) moves on by n
// quarter seconds, which is what the step counts below are worked out from.
class BetScreenTest : public PlayScreenTest {
protected:
    data::RecordManager& Record() const { return data::RecordManager::Instance(); }
    // AddChips takes a difference, so the target is turned into one: from 1000 chips, SetChips(7)
    // adds -993.
    void SetChips(int64_t chips) { Record().AddChips(chips - Chips(), false); }
    // The tips demo was seen before: the screen opens without it.
    void SkipFirstTips() { Record().SetKeyValue(kClassicHintKey, 1); }
    // Opens stage 0's bet screen and runs its first frames.
    BetPanel* OpenBet(int frames = 2) {
        // Null is returned when the screen cannot be opened, so callers assert the result before
        // they use it. The number of frames decides whether the delayed tips hint can have fired
        // yet.
        if (!screens::DevRoundStarter::OpenBetScreen({0, 1, {}, true})) return nullptr;
        Step(frames);
        return BetPanel::instance.Get();
    }
    std::string Text(const engine::Text* text) const { return text ? text->GetText() : "<none>"; }
    // The choices 0 to 3 stand for 1, 2, 4 and 6 cards. at() throws on an index outside the list.
    engine::GameObject* Choice(BetPanel& bet, size_t index) const {
        return bet.betSelectCards->cardItem_ICs.at(index).self;
    }
};

TEST_F(BetScreenTest, BetStepsStopAtBothEndsAndAreStoredOnlyAtPlay) {
    SkipFirstTips();
    BetPanel* bet = OpenBet();
    ASSERT_TRUE(bet);
    // Never stored: index 1 of the bets {1, 2, 4, 8}.
    EXPECT_EQ(bet->currentSelectBetIndex, 1);
    EXPECT_EQ(Text(bet->_perBetAmount), "2 ");

    Tap(bet->_reduceBtn->gameObject());
    Step();
    EXPECT_EQ(bet->currentSelectBetIndex, 0);
    EXPECT_FALSE(bet->_reduceBtn->Interactable());
    // The button no longer reacts to taps here, so the handler is called directly to reach its own
    // bounds check.
    bet->OnReduceBtnClick();  // a step past the end is ignored by the handler too
    EXPECT_EQ(bet->currentSelectBetIndex, 0);

    // Three steps up from index 0 end at index 3, the last bet.
    for (int i = 0; i < 3; ++i) {
        Tap(bet->_addBtn->gameObject());
        Step();
    }
    EXPECT_EQ(bet->currentSelectBetIndex, 3);
    EXPECT_FALSE(bet->_addBtn->Interactable());
    EXPECT_TRUE(bet->_reduceBtn->Interactable());
    bet->OnAddBtnClick();
    EXPECT_EQ(bet->currentSelectBetIndex, 3);
    EXPECT_EQ(Text(bet->_perBetAmount), "8 ");
    EXPECT_EQ(Text(bet->_puzzleAmount), "3 ");
    // Bet 8 times 1, 2, 4 and 6 cards.
    const std::vector<std::string> costs = {"8", "16", "32", "48"};
    for (size_t i = 0; i < costs.size(); ++i) EXPECT_EQ(Text(bet->betSelectCards->cardItem_ICs[i].costNum), costs[i]);
    // Bet 8 is selected on the screen, but the record keeps index 1 until Play is tapped.
    EXPECT_EQ(Record().CustomaryBetIndex(0), 1);

    // A card choice is stored at once, even when the player then goes back.
    Tap(Choice(*bet, 2));
    Step();
    EXPECT_EQ(Record().CustomaryCardIndex(0), 2);
    Tap(bet->_topBarAddto->Find("BetTopBar/BackBtn"));
    Step(4);
    // Closing the screen also clears the static instance, which other tests use to tell whether it
    // is open.
    EXPECT_FALSE(BetPanel::instance);
    EXPECT_EQ(Record().CustomaryCardIndex(0), 2);
    // Going back drops the bet choice, while the card choice above has been kept.
    EXPECT_EQ(Record().CustomaryBetIndex(0), 1);
}

TEST_F(BetScreenTest, PlayIsRefusedWhenTheChipsAreShortAndAcceptedWhenTheyJustCoverTheStake) {
    struct Case {
        int64_t chips;
        bool accepted;
    };
    // Bet 2 per card on 4 cards costs 8.
    for (const Case& c : {Case{7, false}, Case{8, true}}) {
        SCOPED_TRACE(c.chips);
        SkipFirstTips();
        // Choice 2 means four cards.
        Record().SetCustomaryCardIndex(0, 2);
        SetChips(c.chips);
        int shopOpened = 0;
        // The hook stands in for the shop and counts how often a refused stake asks for it.
        screens::BetScreenHooks::Get().OpenChipsShop = [&] { ++shopOpened; };
        BetPanel* bet = OpenBet();
        ASSERT_TRUE(bet);
        Tap(bet->_addBtn->gameObject());
        Tap(bet->_reduceBtn->gameObject());  // back to index 1: the choice changed, then came back
        Step();
        Tap(bet->_playBtn->gameObject());
        Step();
        // The bet index is stored before the chips are checked, so a refused Play keeps the choice
        // as well.
        EXPECT_EQ(Record().CustomaryBetIndex(0), 1);  // stored either way
        EXPECT_EQ(bet->Paid(), c.accepted);
        EXPECT_EQ(shopOpened, c.accepted ? 0 : 1);
        EXPECT_EQ(Chips(), c.accepted ? 0 : c.chips);
        // When the stake is refused this waits the whole two seconds in vain, which shows that no
        // round starts late.
        ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }, 2) == c.accepted);
        if (c.accepted) {
            // 4 cards * 2 chips per card = 8, which takes the last chips.
            EXPECT_EQ(GameCore::CostBets, 8);
            EXPECT_EQ(GameCore::PlayCardNum, 4);
            EXPECT_EQ(GameCore::BetPerCard, 2);
            // The button is off once the stake is paid, so a second tap cannot pay it again.
            EXPECT_FALSE(bet->_playBtn->Interactable());
            CloseRound();
        } else {
            EXPECT_TRUE(BetPanel::instance);  // the screen stays as it was
            // The refused screen is still open and has to go before the next case opens its own.
            UIManager::Instance()->CloseQuick(UIPanelType::BetPanel);
            Step();
        }
    }
}

TEST_F(BetScreenTest, StoredIndexesOutsideTheStagesChoicesAreClampedBeforeUse) {
    struct Case {
        int storedBet, storedCards;
        int bet, cards;
    };
    // Too high indexes become the last choice, bet 8 and 6 cards; negative ones become the first,
    // bet 1 and 1 card.
    for (const Case& c : {Case{99, 17, 8, 6}, Case{-5, -3, 1, 1}}) {
        SCOPED_TRACE(c.storedBet);
        SkipFirstTips();
        Record().SetCustomaryBetIndex(0, c.storedBet);
        Record().SetCustomaryCardIndex(0, c.storedCards);
        // Read anew for each case, because the round before has changed the amount.
        const int64_t chips = Chips();
        BetPanel* bet = OpenBet();
        ASSERT_TRUE(bet);
        EXPECT_EQ(Text(bet->_perBetAmount), std::to_string(c.bet) + " ");
        Tap(bet->_playBtn->gameObject());
        Step();
        ASSERT_TRUE(bet->Paid());
        // The stake comes from the clamped values: 8 * 6 = 48 chips in the first case, 1 * 1 = 1
        // in the second.
        EXPECT_EQ(Chips(), chips - c.bet * c.cards);
        EXPECT_EQ(GameCore::PlayCardNum, c.cards);
        // The puzzle list has one entry per card, so its length must follow the clamped card
        // count.
        EXPECT_EQ(GameCore::puzzlePerCardAmountList.size(), static_cast<size_t>(c.cards));
        ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }, 2));
        // The play screen must be gone before the next case, or its wait for a panel would end at
        // once on the old one.
        CloseRound();
    }
}

TEST_F(BetScreenTest, RoundRobinDealing) {
    struct Case {
        int cards, units;
        std::vector<int> dealt;
    };
    // Units go out one at a time from the first card on. Five units on two cards give 3 and 2;
    // with too few units the last cards get 0, and no units still give one 0 per card.
    for (const Case& c : {Case{2, 5, {3, 2}}, Case{4, 2, {1, 1, 0, 0}}, Case{1, 4, {4}}, Case{6, 0, {0, 0, 0, 0, 0, 0}}})
        EXPECT_EQ(BetPanel::DealRoundRobin(c.cards, c.units), c.dealt) << c.cards << " cards, " << c.units << " units";
}

TEST_F(BetScreenTest, TheGooseFoodPreviewAndTheFoodDealtFollowTheBetIndex) {
    SkipFirstTips();
    // A fixed fodder type makes it certain which of the point icons the preview has to show.
    core::CoreServices::SetFodderTypeProvider([] { return data::ObjectType::Sun; });
    Record().SetCustomaryCardIndex(0, 2);
    // The lowest bet earns no food, so the preview starts with its disabled mark on.
    Record().SetCustomaryBetIndex(0, 0);
    BetPanel* bet = OpenBet();
    ASSERT_TRUE(bet);
    EXPECT_FALSE(bet->justShowEgg);
    EXPECT_FALSE(bet->_singleEgg->ActiveSelf());
    EXPECT_TRUE(bet->_pointItem_Sun->ActiveSelf());
    EXPECT_FALSE(bet->_pointItem_Grass->ActiveSelf());
    EXPECT_TRUE(bet->_disableBonus->ActiveSelf());
    ASSERT_EQ(bet->toggelHead.size(), 5u);

    // Two steps lead from index 0 to index 2, with time between the taps for the screen to react.
    Tap(bet->_addBtn->gameObject());
    Step();
    Tap(bet->_addBtn->gameObject());
    Step();
    EXPECT_FALSE(bet->_disableBonus->ActiveSelf());
    // Bet index 2: the first two holders are off (the food dealt), the rest on.
    for (size_t p = 0; p < 5; ++p)
        for (engine::Toggle* toggle : bet->toggelHead[p]->GetComponentsInChildren<engine::Toggle>(true))
            EXPECT_EQ(toggle->IsOn(), p >= 2) << "holder " << p;
    // A leftover value from an earlier round: Play must replace the list and not add to it.
    GameCore::FodderPerForGooseList = {9};
    Tap(bet->_playBtn->gameObject());
    Step();
    ASSERT_TRUE(bet->Paid());
    // Index 2 gives two units, dealt over four cards as 1, 1, 0, 0.
    EXPECT_EQ(GameCore::FodderPerForGooseList, (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(BetScreenTest, WithoutAGooseTheEggShowsAndTheFoodListIsLeftAlone) {
    SkipFirstTips();
    // The highest bet is taken, so that missing food cannot be put down to a bet that is too low.
    Record().SetCustomaryBetIndex(0, 3);
    // A complete stage puzzle hides the puzzle amount and leaves its list per card empty at Play.
    Record().GetPuzzleCardData(0).allComplete = true;
    // The list starts empty, so an entry found after Play could only come from food dealt without
    // a goose.
    GameCore::FodderPerForGooseList.clear();
    BetPanel* bet = OpenBet();
    ASSERT_TRUE(bet);
    EXPECT_TRUE(bet->justShowEgg);
    EXPECT_TRUE(bet->_singleEgg->ActiveSelf());
    // Its hint tells how the goose egg is found; golden eggs are what a grown goose lays.
    const engine::GameObject* hintNode = bet->_singleEgg->Find("Text");
    const engine::Text* hint = hintNode ? hintNode->GetComponent<engine::Text>() : nullptr;
    ASSERT_TRUE(hint);
    EXPECT_NE(hint->GetText().find("goose egg"), std::string::npos) << hint->GetText();
    EXPECT_EQ(hint->GetText().find("gold"), std::string::npos) << hint->GetText();
    EXPECT_FALSE(bet->_points->ActiveSelf());
    EXPECT_FALSE(bet->_disableBonus->ActiveSelf());
    EXPECT_FALSE(bet->_puzzleAmount->gameObject()->ActiveSelf());  // the stage puzzle is complete
    Tap(bet->_playBtn->gameObject());
    Step();
    ASSERT_TRUE(bet->Paid());
    EXPECT_TRUE(GameCore::FodderPerForGooseList.empty());
    EXPECT_TRUE(GameCore::puzzlePerCardAmountList.empty());
}

TEST_F(BetScreenTest, AModesFirstVisitOpensItsTipsOnceAndNeverAfterPlay) {
    // First visit: the demo opens 0.58 s after the screen starts, once per mode.
    BetPanel* bet = OpenBet(1);
    ASSERT_TRUE(bet);
    EXPECT_FALSE(UIManager::Instance()->Find(kClassicTips));
    // Now a full second has passed, beyond the 0.58 s.
    Step(3);
    EXPECT_TRUE(UIManager::Instance()->Find(kClassicTips));
    EXPECT_EQ(Record().GetKeyValue(kClassicHintKey), 1);
    // Both panels are closed, so the next OpenBet starts a new visit and the stored flag alone
    // keeps the tips shut.
    UIManager::Instance()->CloseQuick(kClassicTips);
    UIManager::Instance()->CloseQuick(UIPanelType::BetPanel);
    Step();
    // Four steps make one second, long enough for a hint to appear if one were still pending.
    ASSERT_TRUE(OpenBet(4));
    EXPECT_FALSE(UIManager::Instance()->Find(kClassicTips));
    UIManager::Instance()->CloseQuick(UIPanelType::BetPanel);
    Step();

    // Play before the hint is due: the pending hint and the tips button do nothing any more.
    Record().SetKeyValue(kClassicHintKey, 0);
    Record().SetCustomaryCardIndex(0, 3);
    // Again only 0.25 s, so Play is tapped while the hint is still waiting.
    bet = OpenBet(1);
    ASSERT_TRUE(bet);
    Tap(bet->_playBtn->gameObject());
    EXPECT_TRUE(bet->Paid());
    EXPECT_FALSE(bet->_playDes->Interactable());
    // The tips button is off by now, so its handler is called directly to test its own guard.
    bet->OnPlayDesClick();
    Step(3);
    EXPECT_FALSE(UIManager::Instance()->Find(kClassicTips));
    EXPECT_FALSE(UIManager::Instance()->Find(UIPanelType::StageTipsBase));
    // A tips demo sets the card count to 1 for its own round. Checking for 6 both before and after
    // the play screen opens shows that no demo got in between.
    EXPECT_EQ(GameCore::PlayCardNum, 6);
    ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }, 2));
    EXPECT_EQ(GameCore::PlayCardNum, 6);
    // The active rules are still those of the round being played; a demo would have put its own in
    // their place.
    EXPECT_EQ(GameCore::Instance.get(), Rules());
}

TEST_F(BetScreenTest, TwoRoundsStartedOnTheBetScreenByTapsTakeTheirStakes) {
    SkipFirstTips();
    const std::filesystem::path report = DataDir() / "bet-report.jsonl";
    // The bot is installed before the screen opens, and then does the tapping for both rounds.
    screens::AutoPlayBot::Options options;
    options.rounds = 2;
    options.report = report;
    options.betScreenCards = 4;
    ASSERT_TRUE(screens::AutoPlayBot::Install(options));
    ASSERT_TRUE(screens::DevRoundStarter::OpenBetScreen({0, 4, {}, true}));
    ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }, 20));
    // The bot picks bet index 0, one chip per card, so the stake is 4 * 1.
    EXPECT_EQ(Chips(), 1000 - 4);  // four cards at the lowest bet
    EXPECT_EQ(Record().CustomaryCardIndex(0), 2);
    EXPECT_EQ(Record().CustomaryBetIndex(0), 0);
    ASSERT_TRUE(StepUntil([] { return screens::AutoPlayBot::Finished(); }, 400));
    EXPECT_FALSE(screens::AutoPlayBot::Failed());
    std::ifstream in(report);
    std::string line;
    int64_t expectedBefore = 1000;
    // The report holds one JSON object per line and round. A missing line stops the test before it
    // is parsed.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(std::getline(in, line));
        const auto json = nlohmann::json::parse(line);
        EXPECT_EQ(json["cards"], 4);
        EXPECT_EQ(json["bet"], 1);
        // Each round takes four chips of stake; the summary pays its credit back before the next.
        EXPECT_EQ(json["chipsBefore"], expectedBefore);
        // The credit depends on how the round went, so it is read from the report and not fixed
        // here.
        const int64_t credited = json["credited"];
        EXPECT_EQ(json["chipsAfter"], expectedBefore - 4 + credited);
        // The end of one round is the start of the next, so chips lost or gained between rounds
        // would fail the check above.
        expectedBefore = json["chipsAfter"];
    }
}

// ---------------------------------------------------------------- tips panels

TEST_F(BetScreenTest, TheClassicTipsCycleTheirPicturesAndLeaveTheRoundSettingsAlone) {
    // This card count and the rules object below serve as markers: a panel that started a demo
    // round would change both.
    GameCore::PlayCardNum = 4;
    auto rules = std::make_shared<core::GameCoreClassic>();
    GameCore::Instance = rules;
    int closed = 0;
    StageTipsBase::OpenTips([&] { ++closed; });
    Step();
    auto* tips = UIManager::Instance()->Find(kClassicTips);
    ASSERT_TRUE(tips);
    auto* classic = tips->GetComponent<screens::ClassicTips>();
    ASSERT_TRUE(classic);
    ASSERT_EQ(classic->allLine.size(), 5u);
    // Six passes over five pictures, one second each. The last pass, at second 5, must be back at
    // picture 0.
    for (int second = 0; second <= 5; ++second) {
        EXPECT_EQ(classic->ShownPicture(), second % 5) << second;
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(classic->allLine[i]->ActiveSelf(), static_cast<int>(i) == second % 5);
        Step(4);
    }
    EXPECT_EQ(GameCore::PlayCardNum, 4);
    EXPECT_EQ(GameCore::Instance, rules);

    // The close callback runs 0.5 s after the close button, once, however often it is tapped.
    Tap(classic->_closeBtn->gameObject());
    // The second call goes straight to the handler, so that it arrives before the first close has
    // finished.
    classic->OnCloseBtnClick();
    // 0.25 s after the tap is too early for the callback; with the two steps below it is 0.75 s
    // and the callback has run.
    Step();
    EXPECT_EQ(closed, 0);
    Step(2);
    EXPECT_EQ(closed, 1);
    // One more second, in which a callback from the second call would show.
    Step(4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIManager::Instance()->Find(kClassicTips));
}

TEST_F(BetScreenTest, AModeWithoutItsOwnTipsLayoutGetsTheGenericPanelAndWithoutRulesNoDemo) {
    GameCore::currentThemeType = data::GameMode::Liberty;  // no layout and no rules class here
    auto rules = std::make_shared<core::GameCoreClassic>();
    GameCore::Instance = rules;
    StageTipsBase::OpenTips({});
    // Two seconds give a demo time to start, so its absence is not just a matter of waiting too
    // briefly.
    Step(8);
    auto* go = UIManager::Instance()->Find(UIPanelType::StageTipsBase);
    ASSERT_TRUE(go);
    auto* tips = go->GetComponent<StageTipsBase>();
    ASSERT_TRUE(tips);
    EXPECT_FALSE(tips->gameCore);
    EXPECT_FALSE(tips->DemoCard());
    EXPECT_EQ(GameCore::Instance, rules);
    // The title depends on the mode alone and is filled in without a rules object.
    EXPECT_EQ(tips->_tile->GetText(), "Liberty");
}

// A classic rules object whose demo calls the first five numbers of card 0's top row.
class DemoRules : public core::GameCoreClassic {
public:
    // Cells that are missing or have no positive number are skipped, so the list can be shorter
    // than ballsLength. Calling exactly the numbers of one row makes it easy to foresee which
    // cells the demo daubs.
    std::vector<int> RebuildForTipsData(int ballsLength) override {
        std::vector<int> balls;
        for (int col = 0; col < 5 && static_cast<int>(balls.size()) < ballsLength; ++col)
            if (core::Cell* cell = GetCellData(0, col, 0); cell && cell->CellId > 0) balls.push_back(cell->CellId);
        return balls;
    }
};

TEST_F(BetScreenTest, TheGenericTipsPanelPlaysItsDemoOnAOneCardRoundOfItsOwn) {
    // Registering under the classic name makes the factory build DemoRules for the panel. It has
    // to be done before the panel opens and creates its rules.
    core::GameCoreFactory::Register("GameCoreClassic", [] { return std::make_shared<DemoRules>(); });
    GameCore::PlayCardNum = 6;
    // The generic panel is opened directly, because OpenTips would choose the classic mode's own
    // layout.
    UIManager::Instance()->OpenUI(UIPanelType::StageTipsBase);
    Step();
    auto* go = UIManager::Instance()->Find(UIPanelType::StageTipsBase);
    ASSERT_TRUE(go);
    auto* tips = go->GetComponent<StageTipsBase>();
    ASSERT_TRUE(tips && tips->gameCore && tips->lC_CardBase);
    // Unlike the classic pictures, the demo plays a real round and therefore sets the card count
    // to 1 and makes its own rules the active ones.
    EXPECT_EQ(GameCore::PlayCardNum, 1);
    EXPECT_EQ(GameCore::Instance, tips->gameCore);
    EXPECT_FALSE(tips->lC_CardBase->gameObject()->ActiveSelf());  // the template stays hidden
    EXPECT_FLOAT_EQ(tips->callBallWait, 2.2f);
    ASSERT_EQ(tips->currentCallBallList.size(), 5u);
    EXPECT_EQ(tips->_tile->GetText(), "Classic Bingo");

    // 1 s to show the card, then a ball every 2.2 s, each daubed on the demo card.
    Step(4 + 5 * 9);
    EXPECT_EQ(tips->gameCore->calledBallList, tips->currentCallBallList);
    for (int col = 0; col < 5; ++col) EXPECT_TRUE(tips->gameCore->GetCellData(0, col, 0)->Lighten) << col;
    core::LC_CardBase* first = tips->DemoCard();
    ASSERT_TRUE(first);
    // After 4.8 s more the cycle starts again on a new card.
    Step(20);
    EXPECT_NE(tips->DemoCard(), first);
    EXPECT_TRUE(tips->DemoCard());
}

}  // namespace
}  // namespace screens_test
