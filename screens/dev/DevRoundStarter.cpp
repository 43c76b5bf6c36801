/*
 * Starts a round straight from a choice of stage, cards and stake. StartRound and OpenBetScreen
 * both run Check first, and the lookups after it lean on that: the stage row exists, it has bets,
 * and the stake is one of them. A choice that fails the checks leaves the chips, the GameCore
 * settings and the remembered choice as they were. Once it passes, the settings are written before
 * the screen opens. StartNextRound sends the remembered choice through the same checks again.
 */
#include "screens/dev/DevRoundStarter.h"

#include <algorithm>

#include "core/rules/GameCore.h"
#include "data/CSVManager.h"
#include "data/GameMode.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/bet/BetPanel.h"

namespace screens {

// Both are empty at first and need not be filled together: opening the bet screen sets only the
// choice, and NoteStakedRound sets only the round.
struct DevRoundStarter::RunState {
    std::optional<Choice> lastChoice;
    std::optional<StakedRound> lastRound;
};

DevRoundStarter::RunState& DevRoundStarter::Run() { return engine::Engine::Local<RunState>(); }

using core::GameCore;

namespace {
const data::CF_StageConfig::DataEntry* StageRow(int stage) {
    return data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(stage);
}
// An unset stake gives 0 without a look at the row, so the caller must know that the row has bets.
// A stake that is not listed gives -1: with bets 10, 20, 50 a stake of 20 gives 1 and 30 gives -1.
int BetIndexOf(const data::CF_StageConfig::DataEntry& row, const std::optional<int>& stake) {
    if (!stake) return 0;
    auto it = std::find(row.betRange.begin(), row.betRange.end(), *stake);
    return it == row.betRange.end() ? -1 : static_cast<int>(it - row.betRange.begin());
}
}  // namespace

std::string DevRoundStarter::Check(const Choice& choice) {
    const auto& amounts = data::CSVManager::PlayCardAmount;
    if (std::find(amounts.begin(), amounts.end(), choice.cards) == amounts.end())
        return "--cards must be 1, 2, 4 or 6 (got " + std::to_string(choice.cards) + ")";
    const auto* row = StageRow(choice.stage);
    if (!row) return "there is no stage " + std::to_string(choice.stage);
    // Has to come before BetIndexOf, which would answer 0 for an unset stake even with no bet at
    // that index.
    if (row->betRange.empty()) return "stage " + std::to_string(choice.stage) + " has no bets";
    if (BetIndexOf(*row, choice.stake) < 0) {
        std::string bets;
        for (int bet : row->betRange) bets += (bets.empty() ? "" : ", ") + std::to_string(bet);
        return "stage " + std::to_string(choice.stage) + " takes the bets " + bets;
    }
    return {};
}

bool DevRoundStarter::StartRound(const Choice& choice) {
    if (std::string problem = Check(choice); !problem.empty()) {
        engine::Log::Error("--play: " + problem);
        return false;
    }
    const auto& row = *StageRow(choice.stage);
    const int betIndex = BetIndexOf(row, choice.stake);
    const int bet = row.betRange[static_cast<size_t>(betIndex)];
    // Exactly enough chips will do: a bet of 500 on 4 cards costs 2000, and a player holding 2000
    // may play.
    const int64_t cost = static_cast<int64_t>(bet) * choice.cards;
    auto& record = data::RecordManager::Instance();
    const int64_t chipsBefore = record.m_kCashAsset.Chips;
    if (chipsBefore < cost) {
        engine::Log::Error("--play: the round costs " + std::to_string(cost) + " chips and the player has " +
                           std::to_string(chipsBefore));
        return false;
    }
    // Remembered only after the chip check, so a refused choice does not replace the one
    // StartNextRound repeats. An unset stake is kept unset and looked up again next time.
    Run().lastChoice = choice;
    Run().lastRound = StakedRound{choice.stage, data::GameModeName(row.gametype), choice.cards, bet, chipsBefore,
                             record.m_kCashAsset.PlayerExp};
    // The lobby's part: the stage and its mode.
    GameCore::currentThemeId() = choice.stage;
    GameCore::currentThemeType() = row.gametype;
    // The bet screen's part: the card choice, the stake and the round settings.
    const auto& amounts = data::CSVManager::PlayCardAmount;
    // The record takes a position, not the card count: if the amounts run 1, 2, 4, 6, a choice of
    // 4 cards is stored as 2. Check has already made sure that the search finds it.
    record.SetCustomaryCardIndex(choice.stage, static_cast<int>(std::find(amounts.begin(), amounts.end(), choice.cards) -
                                                                amounts.begin()));
    record.SetCustomaryBetIndex(choice.stage, betIndex);
    record.AddChips(-cost, false);
    PushGameData(choice, betIndex, bet);
    // The last round's screen may still be playing its closing animation: a new round gets a
    // new screen, never the closing one.
    auto* ui = framework::UIManager::Instance();
    if (ui->IsClosing(framework::UIPanelType::GamePanelNomal)) ui->CloseQuick(framework::UIPanelType::GamePanelNomal);
    return ui->OpenUI(framework::UIPanelType::GamePanelNomal) != nullptr;
}

// betIndex and bet must describe the same bet, because the index alone picks the puzzle pieces.
void DevRoundStarter::PushGameData(const Choice& choice, int betIndex, int bet) {
    GameCore::CostBets() = bet * choice.cards;
    GameCore::BetPerCard() = bet;
    GameCore::PlayCardNum() = choice.cards;
    const auto* row = StageRow(choice.stage);
    const bool puzzleComplete = data::RecordManager::Instance().GetPuzzleCardData(choice.stage).allComplete;
    // Clearing matters because the list outlives a round: without it the pieces of the round
    // before would stay.
    if (puzzleComplete || !row) {
        GameCore::puzzlePerCardAmountList().clear();
    } else {
        const auto& perBet = row->puzzlePerCardWithBet;
        // A stage may list fewer piece counts than bets; the bets beyond the list get 0. With
        // counts 1, 2 the bet at index 1 brings 2 pieces and the one at index 2 none.
        const int pieces = betIndex < static_cast<int>(perBet.size()) ? perBet[static_cast<size_t>(betIndex)] : 0;
        GameCore::puzzlePerCardAmountList() = BetPanel::DealRoundRobin(choice.cards, pieces);
    }
}

bool DevRoundStarter::OpenBetScreen(const Choice& choice) {
    if (std::string problem = Check(choice); !problem.empty()) {
        engine::Log::Error("--bet-screen: " + problem);
        return false;
    }
    // The cards and the stake had to pass Check, but only the stage and its mode are handed on,
    // and no chips are taken here.
    Run().lastChoice = choice;
    GameCore::currentThemeId() = choice.stage;
    GameCore::currentThemeType() = StageRow(choice.stage)->gametype;
    // A bet screen still playing its closing animation is not reopened: the new visit gets a new one.
    auto* ui = framework::UIManager::Instance();
    if (ui->IsClosing(framework::UIPanelType::BetPanel)) ui->CloseQuick(framework::UIPanelType::BetPanel);
    return ui->OpenUI(framework::UIPanelType::BetPanel) != nullptr;
}

// False without a log line when there is no choice yet. A choice made with betScreen leads back to
// the bet screen. The start assigns the remembered choice to itself, which leaves it unchanged.
bool DevRoundStarter::StartNextRound() { return Run().lastChoice && Start(*Run().lastChoice); }

void DevRoundStarter::NoteStakedRound(const StakedRound& round) { Run().lastRound = round; }

const std::optional<DevRoundStarter::StakedRound>& DevRoundStarter::LastRound() { return Run().lastRound; }

}  // namespace screens
