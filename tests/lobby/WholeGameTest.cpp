// The whole game as a fresh player meets it: the loading screen and the terms, the lobby, stage 0's
// bet screen, a round, the summary and back to the lobby, played only by taps; once declining the
// first-run tour, once following it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/RecordManager.h"
#include "framework/startup/AppStart.h"
#include "lobby/start/WelcomeUICtrl.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/PlayEntry.h"
#include "screens/play/BuyExtraBall.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"
#include "screens/play/RocketBoostPanel.h"
#include "screens/play/SelectPageShow.h"
#include "tests/lobby/StartupTestSupport.h"

namespace {

class WholeGameTest : public lobby_test::GameTest {
protected:
    // Plays `rounds` rounds from the loading screen, each started from a lobby stage card and
    // left by the summary's Lobby button; returns the bot's round reports.
    std::vector<nlohmann::json> PlayFromLobby(int rounds, std::optional<int> stage, bool followTutorial) {
        const std::filesystem::path report = DataDir() / "whole-game.jsonl";
        screens::AutoPlayBot::Options options;
        options.rounds = rounds;
        options.report = report;
        options.fromLobby = true;
        options.leaveByLobby = true;
        options.stage = stage;
        options.followTutorial = followTutorial;
        BuildGameScene();
        EXPECT_TRUE(screens::AutoPlayBot::Install(options));
        for (int second = 0; second < 900 && !screens::AutoPlayBot::Finished(); ++second) Engine().StepSeconds(1);
        EXPECT_TRUE(screens::AutoPlayBot::Finished());
        EXPECT_FALSE(screens::AutoPlayBot::Failed());
        std::ifstream in(report);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        screens::AutoPlayBot::ResetForTest();
        return lines;
    }
};

// The bot starts every round by tapping a stage card in the lobby and leaves every summary by its
// Lobby button, so a second round proves the first summary led back to the lobby.
TEST_F(WholeGameTest, AFreshGamePlaysStageZeroFromTheLobbyAndComesBackWithWhatTheSummaryPaid) {
    const std::vector<nlohmann::json> rounds = PlayFromLobby(2, 0, false);
    EXPECT_TRUE(lobby::WelcomeUICtrl::isAcceptPrivate());
    ASSERT_EQ(rounds.size(), 2u);
    int64_t chips = rounds[0]["chipsBefore"];
    for (const auto& round : rounds) {
        EXPECT_EQ(round["stage"], 0);
        const int64_t stake = round["cards"].get<int64_t>() * round["bet"].get<int64_t>();
        EXPECT_GT(stake, 0);
        // Nothing moved the chips between two rounds; in a round the stake left the balance once
        // and the summary's payout came back once.
        EXPECT_EQ(round["chipsBefore"].get<int64_t>(), chips);
        chips = chips - stake + round["credited"].get<int64_t>();
        EXPECT_EQ(round["chipsAfter"].get<int64_t>(), chips);
        EXPECT_EQ(round["expAfter"].get<int64_t>() - round["expBefore"].get<int64_t>(),
                  round["expCredited"].get<int64_t>());
    }
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Chips, chips);
}

// A bot that follows the first-run tour: its first round is the guided one (four balls, all of
// card 0's middle column), and the tour ends with stage 1 open before it plays on.
TEST_F(WholeGameTest, AFreshGameFollowingTheTourPlaysTheGuidedRoundFirstAndOpensStageOne) {
    const std::vector<nlohmann::json> rounds = PlayFromLobby(2, std::nullopt, true);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0]["stage"], 0);
    EXPECT_EQ(rounds[0]["balls"].size(), 4u);
    EXPECT_EQ(rounds[0]["bingos"][0], 1);
    EXPECT_GT(rounds[1]["balls"].size(), 4u);
    auto& record = data::RecordManager::Instance();
    EXPECT_EQ(record.GetKeyValue("guideindexkey"), 7);
    EXPECT_EQ(record.GetKeyValue("banmormalstepguide"), 0);
    EXPECT_EQ(record.GetKeyValue("iskeyforguideindex"), 1);
}

// A plain run measures the planning, as `--play STAGE --autoplay N --autoplay-plain` does: a
// record without chips and with power-ups plays every round with chips for the stake and no
// power-up to fire (also after a level-up's power-ups), the bot opens no offer, and each report
// line holds the planner's answer per card.
TEST_F(WholeGameTest, APlainRunPlaysEveryRoundWithoutPowerUpsOrOffersAndReportsThePlan) {
    framework::AppStart::StartManagersNow();
    auto& record = data::RecordManager::Instance();
    record.AddChips(-record.m_kCashAsset.Chips, false);
    record.PutInPowerupsInInventory(data::ObjectType::LightenOneCell, 3, false);
    const std::filesystem::path report = DataDir() / "plain.jsonl";
    screens::AutoPlayBot::Options options;
    options.rounds = 3;
    options.report = report;
    options.plain = true;
    options.betScreenCards = 6;
    screens::PlayEntry::BuildScene({0, 6, {}}, options);
    Engine().StepFrames(2);
    ASSERT_TRUE(screens::AutoPlayBot::Current());
    const screens::GamePanel* seen = nullptr;
    int rounds = 0;
    for (int second = 0; second < 900 && !screens::AutoPlayBot::Finished(); ++second) {
        Engine().StepSeconds(1);
        const screens::GamePanel* panel = screens::GamePanel::instance.Get();
        if (!panel) {
            seen = nullptr;  // the summary and the bet screen lie between two rounds
            continue;
        }
        if (panel != seen) {
            seen = panel;
            ++rounds;
            EXPECT_TRUE(record.GetObjectAllType().empty()) << "round " << rounds << " has power-ups to fire";
        }
        const screens::GameTopBar* bar = panel->gameTopBar.Get();
        const screens::BuyExtraBall* extra = bar ? bar->buyExtraBall.Get() : nullptr;
        const screens::RocketBoostPanel* rocket = bar ? bar->rocketBoostPanel.Get() : nullptr;
        EXPECT_FALSE(extra && extra->_content && extra->_content->ActiveInHierarchy()) << "round " << rounds;
        EXPECT_FALSE(rocket && rocket->_introduceMask && rocket->_introduceMask->ActiveInHierarchy()) << "round " << rounds;
    }
    ASSERT_TRUE(screens::AutoPlayBot::Finished());
    EXPECT_FALSE(screens::AutoPlayBot::Failed());
    EXPECT_EQ(rounds, 3);
    std::ifstream in(report);
    int lines = 0;
    for (std::string text; std::getline(in, text); ++lines) {
        const nlohmann::json line = nlohmann::json::parse(text);
        EXPECT_EQ(line["cards"], 6);
        ASSERT_EQ(line["planned"].size(), 6u);
        for (int c = 0; c < 6; ++c) EXPECT_LE(line["bingos"][static_cast<size_t>(c)], 4);
    }
    EXPECT_EQ(lines, 3);
}

// A six-card round shows two cards to a page. With a called number left on each of the two pages
// out of view once no ball comes any more, the bot turns to each page and daubs it before the
// recheck ends, and it turns a page only once the pages have slid in (turned on while they
// slid, the page with a cell to daub could slide away again before its cell stood still, and
// the pages could go round until the recheck ended).
TEST_F(WholeGameTest, TheBotTurnsToEachPageWithANumberLeftOnceThePagesStandStill) {
    using State = screens::GameTopBar::FSM_State;
    framework::AppStart::StartManagersNow();
    data::RecordManager::Instance().AddChips(1000, false);
    screens::PlayEntry::BuildScene({0, 6, {}}, std::nullopt);
    auto state = [] {
        const screens::GamePanel* panel = screens::GamePanel::instance.Get();
        return panel && panel->gameTopBar ? panel->gameTopBar->currentState : State::States_None;
    };
    for (int frame = 0; frame < 200 * 60 && state() != State::Game_RecheckTime; ++frame) Engine().StepFrames(1);
    ASSERT_EQ(state(), State::Game_RecheckTime);
    screens::GamePanel& panel = *screens::GamePanel::instance.Get();
    // Everything called is daubed but one cell of card 0 (the first page) and one of card 2 (the
    // second); the last page is shown.
    std::vector<core::LC_Cell*> left;
    for (int c = 0; c < 6; ++c)
        for (int pos = 0; pos < 25; ++pos) {
            core::LC_Cell* cell = panel.GetLC_Card(c)->GetLC_Cell(pos / 5, pos % 5);
            if (!cell->CellCanClick()) continue;
            if ((c == 0 || c == 2) && (left.empty() || left.back()->CardIndex() != c)) left.push_back(cell);
            else cell->OnForceClick();
        }
    ASSERT_EQ(left.size(), 2u);
    screens::SelectPageShow& pages = *panel.selectPageShow;
    pages.OnPageClick(1, true);
    pages.OnPageClick(1, true);
    Engine().StepFrames(60);
    ASSERT_EQ(pages.lastShowPage, 2);
    screens::AutoPlayBot::Options options;
    options.rounds = 1;
    options.report = DataDir() / "recheck.jsonl";
    options.plain = true;
    ASSERT_TRUE(screens::AutoPlayBot::Install(options));
    const auto& head = left[0]->transform();
    float lastY = head.Position().y;
    int lastPage = pages.lastShowPage;
    int turns = 0;
    for (int frame = 0; frame < 30 * 60 && state() == State::Game_RecheckTime; ++frame) {
        const bool sliding = head.Position().y != lastY;
        lastY = head.Position().y;
        Engine().StepFrames(1);
        if (pages.lastShowPage == lastPage) continue;
        lastPage = pages.lastShowPage;
        ++turns;
        EXPECT_FALSE(sliding) << "turn " << turns << " came while the pages slid";
    }
    for (const core::LC_Cell* cell : left) EXPECT_TRUE(cell->GetCellData()->Lighten) << "card " << cell->CardIndex();
}

}  // namespace
