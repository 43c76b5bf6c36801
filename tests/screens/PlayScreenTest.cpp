// The play screen through the event system and the virtual clock (frames of 0.25 s): the round
// state machine's timeline, the recheck phase with its offers, the page selector, the card-size
// change, a round that cannot start, the tutorial's column taps and a whole round played by taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/rules/GameCoreFactory.h"
#include "core/views/CardPageBuildPos.h"
#include "core/views/LC_Ball.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/play/BuyExtraBall.h"
#include "screens/play/CountDownUI.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/play/RocketBoostPanel.h"
#include "screens/play/SelectPageShow.h"
#include "screens/play/SubStatusBoard.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using screens::GameTopBar;
using State = screens::GameTopBar::FSM_State;

std::string TimerText(const GameTopBar& bar) { return bar._timeLeftText ? bar._timeLeftText->GetText() : ""; }

float PageHeadY(const screens::GamePanel& panel) { return panel.cardPageArrayHead->AnchoredPosition().y; }

TEST_F(PlayScreenTest, CountdownStepsMoreThanASecondApartThenABallOnTheFirstCallingFrameAndEveryInterval) {
    ASSERT_TRUE(StartRound(6));
    ASSERT_TRUE(StepUntilState(State::Game_StarrCountDown, 5));
    std::vector<double> steps;
    int seenStep = Bar()->_countDownStep;
    double callingFrom = -1;
    ASSERT_TRUE(StepUntil([&] {
        if (Bar()->_countDownStep != seenStep) {
            seenStep = Bar()->_countDownStep;
            steps.push_back(Now());
            if (seenStep == 1) {
                // Step 0 shows the 3 alone.
                auto* ui = Bar()->countDownUI.Get();
                EXPECT_TRUE(ui && ui->_countdown3->ActiveSelf() && !ui->_countdown2->ActiveSelf() &&
                            !ui->_countdown_go->ActiveSelf());
            }
        }
        if (State() == State::Game_CallBall && callingFrom < 0) callingFrom = Now();
        return callingFrom >= 0;
    }, 20));
    ASSERT_EQ(steps.size(), 5u);  // 3, 2, 1, go and the silent fifth step
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_DOUBLE_EQ(steps[i] - steps[i - 1], 1.25);  // > 1 s: 4 frames
    EXPECT_DOUBLE_EQ(callingFrom - steps.back(), 1.25);
    EXPECT_FALSE(Bar()->countDownUI);

    std::vector<double> balls;
    auto ballsCalled = [&] { return Rules()->calledBallList.size(); };
    ASSERT_TRUE(StepUntil([&] {
        if (ballsCalled() > balls.size()) balls.push_back(Now());
        if (balls.size() == 2 && data::RecordManager::Instance().HatchIntervalTime() != 3.0f)
            data::RecordManager::Instance().SetHatchIntervalTime(3.0f);  // the settings' new call speed
        return balls.size() == 3;
    }, 30));
    EXPECT_DOUBLE_EQ(balls[0] - callingFrom, 0.25);  // the first frame of the calling state
    EXPECT_DOUBLE_EQ(balls[1] - balls[0], 5.0);      // at least 5 s: exactly on the frame
    EXPECT_DOUBLE_EQ(balls[2] - balls[1], 3.0);      // the new interval counts for the next ball
    EXPECT_EQ(Bar()->_numberLeftAmount->GetText(), std::to_string(Rules()->HatchBallLeftNum()));
    ASSERT_EQ(Bar()->_onShowBallList.size(), 3u);
    EXPECT_EQ(Bar()->_onShowBallList[0]->PositionIndex(), 2);  // the tray rolls one slot a ball
}

TEST_F(PlayScreenTest, LockedCardsEndTheRoundBeforeTheEmptyPlanStartsARecheck) {
    ASSERT_TRUE(StartRound(2));
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
    Rules()->planCallBallList.clear();
    Rules()->shortBingoLimit = std::vector<bool>(2, true);
    Step();
    EXPECT_EQ(State(), State::GameSummary);
    EXPECT_FALSE(Bar()->rocketBoostPanel);
    EXPECT_TRUE(Panel()->roundover);
}

TEST_F(PlayScreenTest, RecheckTimerTicksAtOnceFreezesWhileAnOfferExplainsAndEndsTheRoundAtZero) {
    ASSERT_TRUE(StartRound(2));
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
    Step();
    Rules()->planCallBallList.clear();
    const double lastBall = Now();
    Step();
    ASSERT_EQ(State(), State::Game_RecheckTime);
    EXPECT_EQ(TimerText(*Bar()), "00:20");
    EXPECT_TRUE(Bar()->_timeLeft->gameObject()->ActiveSelf());
    EXPECT_FALSE(Bar()->_powerupsTimebar->ActiveSelf());
    ASSERT_TRUE(Bar()->rocketBoostPanel);  // the rocket is offered at the recheck's start
    EXPECT_TRUE(Bar()->rocketBoostPanel->_buyRocketEntry->ActiveSelf());
    EXPECT_TRUE(Bar()->subStatusBoard->hidle);
    Step();
    EXPECT_EQ(TimerText(*Bar()), "00:19");  // the first tick comes on the first frame

    ASSERT_TRUE(StepUntil([&] { return Bar()->createdExtraBall; }, 10));
    EXPECT_DOUBLE_EQ(Now() - lastBall, 5.0);  // one call interval after the last ball
    ASSERT_TRUE(Bar()->buyExtraBall);
    EXPECT_FALSE(Bar()->buyExtraBall->_content->ActiveSelf());  // opened hidden

    GameTopBar::inBuyBallOrRocketStates = true;
    const std::string frozen = TimerText(*Bar());
    Step(12);
    EXPECT_EQ(TimerText(*Bar()), frozen);
    GameTopBar::inBuyBallOrRocketStates = false;
    ASSERT_TRUE(StepUntilState(State::GameSummary, 40));
    EXPECT_EQ(TimerText(*Bar()), "00:00");
}

TEST_F(PlayScreenTest, BoughtExtraBallsShowReadyThenGoAndReturnToCallingWithThreeBallsAndAFreshTimer) {
    ConfirmingStore& store = UseConfirmingStore();
    ASSERT_TRUE(StartRound(2));
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
    Step();
    Rules()->planCallBallList.clear();
    ASSERT_TRUE(StepUntil([&] { return Bar()->createdExtraBall; }, 10));
    core::LC_Ball* extra = Bar()->_onShowBallList.back().Get();
    ASSERT_TRUE(extra);
    Tap(extra->gameObject());
    screens::BuyExtraBall* offer = Bar()->buyExtraBall.Get();
    ASSERT_TRUE(offer && offer->_content->ActiveSelf());
    EXPECT_TRUE(GameTopBar::inBuyBallOrRocketStates);
    const int traySize = static_cast<int>(Bar()->_onShowBallList.size());

    Tap(offer->_buyExtraBallBtn->gameObject());
    EXPECT_EQ(store.bought, std::vector<std::string>{"11"});
    EXPECT_FALSE(Bar()->buyExtraBall);  // closed in the frame of the result
    EXPECT_EQ(static_cast<int>(Bar()->_onShowBallList.size()), traySize - 1);
    auto* countdown = Bar()->countDownUI.Get();
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->_readly->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return countdown->_countdown_go->ActiveSelf(); }, 2));
    EXPECT_FALSE(countdown->_readly->ActiveSelf());
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 2));
    EXPECT_FALSE(GameTopBar::inBuyBallOrRocketStates);
    EXPECT_EQ(Bar()->_leftTimeCounter, 20);
    EXPECT_GE(Rules()->HatchBallLeftNum(), 2);  // three balls, the first called at once
    const size_t called = Rules()->calledBallList.size();
    ASSERT_TRUE(StepUntil([&] { return Rules()->calledBallList.size() == called + 1; }, 6));
    EXPECT_TRUE(Bar()->_onShowBallList.back()->PositionIndex() == 0);

    // Tapping another ball after the purchase opens nothing: the extra ball is offered once.
    Rules()->planCallBallList.clear();
    ASSERT_TRUE(StepUntilState(State::Game_RecheckTime, 10));
    Step(30);
    EXPECT_FALSE(Bar()->buyExtraBall);
    EXPECT_EQ(TimerText(*Bar()).substr(0, 3), "00:");
}

// An offer bought in the last seconds of the recheck keeps the timer standing until what was
// bought has been played: the extra balls' "READY" and "GO" and the three balls (the purchase
// used to release the timer at once, so with 00:02 or 00:01 left the round ended during "READY"
// and the paid balls were lost), and the rocket's flight with its forced bingos.
TEST_F(PlayScreenTest, AnOfferBoughtLateInTheRecheckHoldsTheTimerUntilItsGoodsArePlayed) {
    struct Case { bool rocket; int secondsLeft; };
    const Case cases[] = {{false, 3}, {false, 2}, {false, 1}, {true, 3}, {true, 2}, {true, 1}};
    // One row: a round whose recheck timer is brought to the row's value, the offer bought.
    const auto playCase = [&](const Case& c) {
        ASSERT_TRUE(StartRound(2));
        ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
        Step();
        Rules()->planCallBallList.clear();
        ASSERT_TRUE(StepUntil([&] { return Bar()->createdExtraBall && Bar()->_leftTimeCounter == c.secondsLeft; }, 25));
        const std::string shown = TimerText(*Bar());
        ASSERT_EQ(shown, "00:0" + std::to_string(c.secondsLeft));
        const size_t called = Rules()->calledBallList.size();
        std::vector<int> bingos;
        for (int i = 0; i < 2; ++i) bingos.push_back(Rules()->GetBingoCount(i));

        if (c.rocket) {
            screens::RocketBoostPanel* rocket = Bar()->rocketBoostPanel.Get();
            ASSERT_TRUE(rocket);
            Tap(rocket->_entryRocketBtn->gameObject());
            Tap(rocket->_buyRocketBtn->gameObject());
        } else {
            Tap(Bar()->_onShowBallList.back()->gameObject());
            ASSERT_TRUE(Bar()->buyExtraBall);
            Tap(Bar()->buyExtraBall->_buyExtraBallBtn->gameObject());
        }
        // Through "READY" and "GO", or the rocket's 2 s climb: the timer stands still.
        const auto goodsPlaying = [&] {
            if (c.rocket) return bool(Bar()->rocketBoostPanel);
            return State() == State::Game_RecheckTime && !Bar()->buyExtraBallSuccessTag;
        };
        for (int frame = 0; frame < 16; ++frame) {
            Step();
            ASSERT_NE(State(), State::GameSummary) << "frame " << frame;
            if (!goodsPlaying()) break;
            ASSERT_EQ(TimerText(*Bar()), shown) << "frame " << frame;
        }
        ASSERT_FALSE(goodsPlaying());

        if (c.rocket) {
            for (int i = 0; i < 2; ++i) EXPECT_GT(Rules()->GetBingoCount(i), bingos[static_cast<size_t>(i)]) << "card " << i;
            // Then the timer runs on from where it stood.
            Step(5);
            EXPECT_EQ(TimerText(*Bar()), "00:0" + std::to_string(c.secondsLeft - 1));
        } else {
            ASSERT_TRUE(StepUntilState(State::Game_CallBall, 1));
            ASSERT_TRUE(StepUntilState(State::Game_RecheckTime, 20));  // the three balls, 5 s apart
            EXPECT_EQ(Rules()->calledBallList.size(), called + 3);
            EXPECT_EQ(TimerText(*Bar()), "00:20");
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rocket ? "rocket" : "extra balls") + " bought at 00:0" + std::to_string(c.secondsLeft));
        UseConfirmingStore();
        playCase(c);
        CloseRound();
    }
}

TEST_F(PlayScreenTest, TheRocketBringsEveryCardBelowItsLimitToABingoAndFliesAway) {
    ConfirmingStore& store = UseConfirmingStore();
    ASSERT_TRUE(StartRound(4, false));
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
    Step();
    Rules()->planCallBallList.clear();
    Rules()->HitBingoLimit->at(3) = true;  // card 3 is at its limit and gets nothing
    const int lockedBingos = Rules()->GetBingoCount(3);
    ASSERT_TRUE(StepUntilState(State::Game_RecheckTime, 5));
    screens::RocketBoostPanel* rocket = Bar()->rocketBoostPanel.Get();
    ASSERT_TRUE(rocket);
    // Four cards: the last four pictures of the explanation show.
    const auto* cell = rocket->_cell;
    EXPECT_FALSE(cell->Child(1)->ActiveSelf());
    EXPECT_TRUE(cell->Child(2)->ActiveSelf() && cell->Child(5)->ActiveSelf());

    Tap(rocket->_entryRocketBtn->gameObject());
    EXPECT_TRUE(rocket->_introduceMask->ActiveSelf());
    EXPECT_TRUE(GameTopBar::inBuyBallOrRocketStates);
    std::vector<int> before;
    for (int i = 0; i < 3; ++i) before.push_back(Rules()->GetBingoCount(i));
    Tap(rocket->_buyRocketBtn->gameObject());
    EXPECT_EQ(store.bought, std::vector<std::string>{"10"});
    EXPECT_TRUE(rocket->_rocketFly->ActiveSelf());
    Step(12);  // the rocket's 2 s climb and the forced daubs
    EXPECT_FALSE(Bar()->rocketBoostPanel);
    EXPECT_FALSE(GameTopBar::inBuyBallOrRocketStates);
    for (int i = 0; i < 3; ++i) EXPECT_GT(Rules()->GetBingoCount(i), before[static_cast<size_t>(i)]) << "card " << i;
    EXPECT_EQ(Rules()->GetBingoCount(3), lockedBingos);
}

TEST_F(PlayScreenTest, AnOfferLeftOpenDoesNotFreezeTheNextRoundsTimer) {
    ASSERT_TRUE(StartRound(1));
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
    Step();
    Rules()->planCallBallList.clear();
    ASSERT_TRUE(StepUntil([&] { return Bar()->createdExtraBall; }, 10));
    Tap(Bar()->_onShowBallList.back()->gameObject());
    ASSERT_TRUE(GameTopBar::inBuyBallOrRocketStates);
    Bar()->CloseTopBar();  // the end of the round closes the open offer
    EXPECT_FALSE(GameTopBar::inBuyBallOrRocketStates);

    GameTopBar::inBuyBallOrRocketStates = true;  // as an explanation still open would leave it
    CloseRound();
    ASSERT_TRUE(StartRound(1));
    EXPECT_FALSE(GameTopBar::inBuyBallOrRocketStates);
}

TEST_F(PlayScreenTest, PageDotsAdvanceAndWrapWhileSwipesMoveOnePageAndStopAtTheEnds) {
    ASSERT_TRUE(StartRound(6));
    screens::SelectPageShow* selector = Panel()->selectPageShow.Get();
    ASSERT_TRUE(selector && selector->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(selector->_sixCards->ActiveSelf());
    EXPECT_FALSE(selector->_fourCards->ActiveSelf());
    ASSERT_EQ(selector->toggles.size(), 3u);
    const float pages[] = {1000, 2000, 0};
    for (float expected : pages) {
        Tap(selector->toggles[0]->gameObject());  // any dot switched on advances one page
        Step(2);
        EXPECT_FLOAT_EQ(PageHeadY(*Panel()), expected);
    }
    const engine::Vector2 from{667, 200};
    engine::UiTestDriver::Drag(from, from + engine::Vector2{0, 149});
    Step(2);
    EXPECT_FLOAT_EQ(PageHeadY(*Panel()), 0);  // 149 units is no swipe
    engine::UiTestDriver::Drag(from, from + engine::Vector2{0, 150});
    Step(2);
    EXPECT_FLOAT_EQ(PageHeadY(*Panel()), 1000);  // up: the next page
    EXPECT_TRUE(selector->toggles[1]->IsOn());
    engine::UiTestDriver::Drag(from + engine::Vector2{0, 200}, from);
    Step(2);
    EXPECT_FLOAT_EQ(PageHeadY(*Panel()), 0);
    engine::UiTestDriver::Drag(from + engine::Vector2{0, 200}, from);
    Step(2);
    EXPECT_FLOAT_EQ(PageHeadY(*Panel()), 0);  // no page before the first
}

// Goose food flies from its cell to the top bar's counter, which stays put while the card pages
// turn: from a card in view it starts on its cell, from a card a page away it comes in from the
// screen's edge on that card's side (not from out of sight), and a page turn during the flight
// leaves it on its way to the counter.
TEST_F(PlayScreenTest, GooseFoodFliesToTheCounterFromWhereItsCellIsShown) {
    ASSERT_TRUE(StartRound(4));
    core::GameCore::FodderPerForGooseList = {1, 1, 1, 1};  // as the bet screen deals it
    GameTopBar& bar = *Bar();
    bar.InitDiamodInfo();
    ASSERT_TRUE(bar._diamodIcon->ActiveInHierarchy()) << "the counter shows";
    const engine::GameObject* flights = bar._diamodIcon->Parent();
    engine::Vector2 corners[4];
    framework::UIManager::UIRoot()->Rect().GetWorldCorners(corners);
    const auto onScreen = [&](engine::Vector2 p) {
        return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
    };
    // Card 2 is on the second page: first out of view, then in view after the first turn.
    for (const bool inView : {false, true}) {
        SCOPED_TRACE(inView ? "in view" : "a page away");
        const engine::Vector2 cell = Panel()->GetLC_Card(2)->GetLC_Cell(1, 1)->transform().Position();
        ASSERT_EQ(onScreen(cell), inView);
        const size_t before = flights->ChildCount();
        framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_GotAward_GooseFood,
                                              framework::KeyValuesUpdate("", cell));
        ASSERT_EQ(flights->ChildCount(), before + 1);
        engine::Ref<engine::GameObject> food = flights->Child(before);
        const engine::Vector2 start = food->Rect().Position();
        EXPECT_TRUE(onScreen(start)) << start.x << ", " << start.y;
        EXPECT_FLOAT_EQ(start.x, cell.x) << "straight in from the side of its card";
        if (inView) EXPECT_FLOAT_EQ(start.y, cell.y);
        else EXPECT_LT(start.y, corners[0].y + 100) << "from the bottom edge";
        Panel()->OnSwitchNextCardPage(inView ? 1 : 2);
        Step(3);  // 0.75 of the 0.8 s flight
        ASSERT_TRUE(food.Get());
        const engine::Vector2 counter = bar._diamodIcon->Rect().Position();
        EXPECT_LT(engine::Vector2::Distance(food->Rect().Position(), counter), 5.0f);
        Step();
        EXPECT_FALSE(food.Get()) << "gone on arrival";
    }
}

TEST_F(PlayScreenTest, TwoCardsHaveNoPagesAndACardSizeChangeRelaysTheBarAndTheSelector) {
    ASSERT_TRUE(StartRound(2));
    EXPECT_FALSE(Panel()->selectPageShow->gameObject()->ActiveSelf());
    EXPECT_FALSE(screens::SelectPageShow::thisRoundActive);
    CloseRound();

    ASSERT_TRUE(StartRound(6));
    ASSERT_TRUE(StepUntil([&] { return Rules()->calledBallList.size() >= 2; }, 30));
    EXPECT_FLOAT_EQ(Bar()->_hatchBall->Rect().LocalRotation(), 0);
    data::RecordManager::Instance().SetCardSizeMode(false);
    framework::MessageCenter::SendMessage(framework::MessageType::MsgType_CardSizeChange);
    EXPECT_FALSE(Panel()->selectPageShow->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Bar()->_hatchBall->Rect().LocalRotation(), -90);
    for (const auto& ball : Bar()->_onShowBallList) EXPECT_FLOAT_EQ(ball->transform().LocalRotation(), 90);
    data::RecordManager::Instance().SetCardSizeMode(true);
    framework::MessageCenter::SendMessage(framework::MessageType::MsgType_CardSizeChange);
    EXPECT_TRUE(Panel()->selectPageShow->gameObject()->ActiveSelf());
    for (const auto& ball : Bar()->_onShowBallList) EXPECT_FLOAT_EQ(ball->transform().LocalRotation(), 0);
}

TEST_F(PlayScreenTest, AStageWhoseRulesCannotBeMadePaysTheStakeBackAndReturns) {
    int stage = -1;
    for (int id = 0; id < 64 && stage < 0; ++id) {
        const auto* row = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(id);
        if (row && row->gametype != data::GameMode::Classic &&
            !core::GameCoreFactory::IsRegistered(core::GameCoreFactory::ClassNameOf(row->gametype)))
            stage = id;
    }
    if (stage < 0) GTEST_SKIP() << "every stage's rules class exists";
    int returned = 0;
    screens::PlayScreenHooks::Get().ReturnToOpener = [&] { ++returned; };
    const auto earlier = core::GameCore::Instance;
    engine::LogCapture log;
    ASSERT_TRUE(screens::DevRoundStarter::StartRound({stage, 4, {}}));
    EXPECT_LT(Chips(), 1000);
    Step(3);
    EXPECT_EQ(Chips(), 1000);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(screens::GamePanel::instance);
    EXPECT_EQ(core::GameCore::Instance, earlier);  // no round ran against a stale rules object
    bool explained = false;
    for (const auto& line : log.Lines()) explained |= line.find("paid back") != std::string::npos;
    EXPECT_TRUE(explained);
}

class FakeGuide : public screens::IRoundGuide {
public:
    int index = 3;
    std::vector<engine::RectTransform*> highlighted;
    std::function<void()> pendingTap;
    bool ended = false;
    int GuideIndex() const override { return index; }
    bool OpenCellHint() override { return true; }
    void ShowCellHint(bool) override {}
    void StartCellHint(engine::RectTransform* cell, std::function<void()> onTap) override {
        highlighted.push_back(cell);
        pendingTap = std::move(onTap);
    }
    void EndCellHint() override {
        ended = true;
        index = 4;
    }
    bool StartEndGameHint(std::function<void()>) override { return false; }
};

TEST_F(PlayScreenTest, TheTutorialRoundPausesOnTheFirstFourBallsForTheMiddleColumn) {
    auto guide = std::make_shared<FakeGuide>();
    screens::PlayScreenHooks::Get().guide = guide;
    ASSERT_TRUE(StartRound(1));
    core::LC_CardBase* card = Panel()->GetLC_Card(0);
    ASSERT_TRUE(card);
    const int rows[] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(StepUntil([&] { return guide->highlighted.size() == static_cast<size_t>(k + 1); }, 20)) << k;
        EXPECT_EQ(guide->highlighted.back(), &card->GetLC_Cell(rows[k], 2)->transform());
        EXPECT_TRUE(Bar()->BeenPause);
        const size_t called = Rules()->calledBallList.size();
        Step(30);  // paused: no ball comes
        EXPECT_EQ(Rules()->calledBallList.size(), called);
        guide->pendingTap();
        EXPECT_FALSE(Bar()->BeenPause);
    }
    EXPECT_TRUE(guide->ended);
    const size_t called = Rules()->calledBallList.size();
    ASSERT_TRUE(StepUntil([&] { return Rules()->calledBallList.size() == called + 1; }, 10));
    EXPECT_FALSE(Bar()->BeenPause);
    EXPECT_EQ(guide->highlighted.size(), 4u);
}

TEST_F(PlayScreenTest, ASixCardRoundPlayedByTapsEndsInTheSummaryWithTheStakeTaken) {
    const std::filesystem::path report = DataDir() / "report.jsonl";
    screens::AutoPlayBot::Options options;
    options.rounds = 1;
    options.report = report;
    ASSERT_TRUE(screens::AutoPlayBot::Install(options));
    ASSERT_TRUE(screens::DevRoundStarter::StartRound({0, 6, {}}));
    EXPECT_EQ(Chips(), 1000 - 6);
    ASSERT_TRUE(StepUntilState(State::Game_CallBall, 20));
    EXPECT_EQ(Bar()->_numberLeftAmount->GetText(), "29");
    ASSERT_TRUE(StepUntilState(State::Game_RecheckTime, 200));
    EXPECT_FALSE(Bar()->_numberLeft->ActiveSelf());  // no balls left: the count hides
    ASSERT_TRUE(StepUntil([] { return screens::AutoPlayBot::Finished(); }, 120));
    EXPECT_FALSE(screens::AutoPlayBot::Failed());

    // Every called number on a card still in play was daubed by a tap.
    const core::GameCore& rules = *Rules();
    for (int c = 0; c < 6; ++c) {
        if (rules.IsHitBingoCardLimit(c)) continue;
        core::LC_CardBase* card = Panel() ? Panel()->GetLC_Card(c) : nullptr;
        if (!card) continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col)
                EXPECT_FALSE(card->GetLC_Cell(row, col)->CellCanClick()) << "card " << c << " " << row << "," << col;
    }
    std::ifstream in(report);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["cards"], 6);
    EXPECT_EQ(json["chipsBefore"], 1000);
    // The stake left the chips and the summary paid the round back in.
    EXPECT_EQ(json["chipsAfter"].get<int64_t>(), 994 + json["credited"].get<int64_t>());
    EXPECT_EQ(json["expAfter"].get<int>(), json["expBefore"].get<int>() + json["expCredited"].get<int>());
    EXPECT_EQ(json["balls"].get<std::vector<int>>(), rules.calledBallList);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(json["bingos"][static_cast<size_t>(c)], rules.GetBingoCount(c));
    EXPECT_EQ(json["planned"].get<std::vector<int>>(), rules.plannedBingoAmount);
    ASSERT_TRUE(framework::UIManager::Instance()->Find(framework::UIPanelType::SummaryPanel));
}

}  // namespace
}  // namespace screens_test
