#include "screens/dev/AutoPlayBot.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

#include "core/rules/GameCore.h"
#include "core/views/LC_Ball.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/CSVManager.h"
#include "data/GameMode.h"
#include "data/RecordManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/bet/BetPanel.h"
#include "screens/bet/BetScreenHooks.h"
#include "screens/bet/BetSelectCards.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/play/BuyExtraBall.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/play/RocketBoostPanel.h"
#include "screens/play/SelectPageShow.h"
#include "screens/tips/StageTipsBase.h"
#include "screens/summary/SummaryPanel.h"

namespace screens {

using core::GameCore;

namespace {
double Now() { return engine::Time::RealtimeSinceStartup(); }
engine::Vector2 CentreOf(const engine::GameObject& node) {
    engine::Vector2 corners[4];
    node.Rect().GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}
bool Shown(const engine::GameObject* node) { return node && node->ActiveInHierarchy(); }
engine::GameObject* OpenPanel(const framework::GameAsset& asset) {
    engine::GameObject* go = framework::UIManager::Instance()->Find(asset);
    return Shown(go) ? go : nullptr;
}
}  // namespace

bool AutoPlayBot::Install(const Options& options) {
    engine::GameObject* go = engine::GameObject::Create("AutoPlayBot");
    engine::Engine::Current().DontDestroyOnLoad(go);
    auto* bot = go->AddComponent<AutoPlayBot>();
    bot->options_ = options;
    if (!options.report.empty()) {
        bot->file_.open(options.report, std::ios::out | std::ios::trunc);
        if (!bot->file_) {
            engine::Log::Error("--report: cannot write " + options.report.string());
            engine::Object::Destroy(go);
            return false;
        }
    }
    if (options.plain) PrepareRecordForPlainRound();
    bot->lastProgress_ = Now();
    current_ = bot;
    failed_ = false;
    requested_ = options.rounds;
    return true;
}

bool AutoPlayBot::Finished() {
    const AutoPlayBot* bot = current_.Get();
    return !bot || bot->reported_ >= requested_;
}

void AutoPlayBot::ResetForTest() {
    current_ = nullptr;
    failed_ = false;
    requested_ = 0;
}

void AutoPlayBot::Fail(const std::string& why) {
    if (done_) return;
    engine::Log::Error("autoplay: " + why);
    failed_ = true;
    Finish();
}

void AutoPlayBot::Finish() {
    done_ = true;
    engine::Input::SetPointerDown(false);
    engine::Application::Quit();
}

// ---------------------------------------------------------------- one frame

void AutoPlayBot::Update() {
    if (done_) return;
    const double now = Now();
    if (AdvanceTap()) return;
    TrackRound(now);
    if (done_) return;
    CheckStall(now);
    if (done_ || now - lastTap_ < options_.tapGap) return;
    mark_ = nullptr;
    engine::GameObject* target = ChooseTarget(round_.Get(), now);
    if (!target) return;
    const engine::Vector2 at = CentreOf(*target);
    if (target == candidate_.Get() && at == candidateAt_) {
        candidate_ = nullptr;
        if (mark_) mark_();
        BeginTap(target);
        return;
    }
    candidate_ = target;
    candidateAt_ = at;
}

// A tap takes three frames: the pointer moves over the node, goes down, comes up.
bool AutoPlayBot::AdvanceTap() {
    switch (phase_) {
        case TapPhase::None: return false;
        case TapPhase::Moved:
            engine::Input::SetPointerDown(true);
            phase_ = TapPhase::Pressed;
            return true;
        case TapPhase::Pressed:
            engine::Input::SetPointerDown(false);
            phase_ = TapPhase::None;
            return true;
    }
    return false;
}

void AutoPlayBot::BeginTap(engine::GameObject* node) {
    tapPoint_ = CentreOf(*node);
    engine::Input::SetPointerDown(false);
    engine::Input::SetPointerPosition(tapPoint_);
    phase_ = TapPhase::Moved;
    lastTap_ = Now();
    ++taps_;
}

bool AutoPlayBot::Tappable(const engine::GameObject* node) {
    if (!Shown(node)) return false;
    engine::GameObject* hit = engine::CanvasWalker::Raycast(CentreOf(*node));
    return hit && (hit == node || hit->IsChildOf(node));
}

// ---------------------------------------------------------------- rounds

void AutoPlayBot::TrackRound(double now) {
    GamePanel* live = GamePanel::instance.Get();
    if (live && live != round_.Get()) OnRoundStarted(*live);
    const GameCore* rules = GameCore::Instance.get();
    if (round_ && rules && rules->calledBallList.size() != ballsSeen_) {
        ballsSeen_ = rules->calledBallList.size();
        lastBallAt_ = now;
    }
    const bool summaryShown = RoundSummaryPaid();
    if (summaryShown && !roundReported_ && reported_ < requested_ && DevRoundStarter::LastRound()) ReportRound();
    if (reported_ >= requested_ && summaryShown) Finish();
}

void AutoPlayBot::OnRoundStarted(GamePanel& panel) {
    round_ = &panel;
    stageTapped_ = -1;
    roundReported_ = false;
    continueTapped_ = -1;
    flags_ = RoundFlags{};
    ballsSeen_ = 0;
}

void AutoPlayBot::ReportRound() {
    roundReported_ = true;
    ++reported_;
    const auto& staked = *DevRoundStarter::LastRound();
    const GameCore* rules = GameCore::Instance.get();
    nlohmann::ordered_json line;
    line["round"] = reported_;
    line["stage"] = staked.stage;
    line["mode"] = staked.mode;
    line["cards"] = staked.cards;
    line["bet"] = staked.bet;
    line["balls"] = rules ? rules->calledBallList : std::vector<int>{};
    std::vector<int> bingos;
    for (int i = 0; i < staked.cards; ++i) bingos.push_back(rules ? rules->GetBingoCount(i) : 0);
    line["bingos"] = bingos;
    std::vector<int> planned = rules ? rules->plannedBingoAmount : std::vector<int>{};
    planned.resize(static_cast<size_t>(std::max(0, staked.cards)), 0);
    line["planned"] = planned;
    const auto& record = data::RecordManager::Instance().m_kCashAsset;
    line["chipsBefore"] = staked.chipsBefore;
    line["chipsAfter"] = record.Chips;
    line["expBefore"] = staked.expBefore;
    line["expAfter"] = record.PlayerExp;
    const engine::GameObject* summaryGo = OpenPanel(framework::UIPanelType::SummaryPanel);
    const SummaryPanel* summary = summaryGo ? summaryGo->GetComponent<SummaryPanel>() : nullptr;
    line["credited"] = summary ? summary->ChipsCredited() : 0;
    line["expCredited"] = summary ? summary->ExpCredited() : 0;
    line["level"] = record.PlayerLevel;
    if (const auto& extras = PlayScreenHooks::Get().RoundReportExtras) {
        const nlohmann::ordered_json added = extras();
        for (const auto& [key, value] : added.items()) line[key] = value;
    }
    const std::string text = line.dump();
    if (file_.is_open()) file_ << text << '\n' << std::flush;
    else std::cout << text << '\n' << std::flush;
}

void AutoPlayBot::PrepareRecordForPlainRound() {
    constexpr int64_t kPlainChips = 1'000'000;
    data::RecordManager& record = data::RecordManager::Instance();
    for (auto& [kind, count] : record.m_kCashAsset.powerupsInventoryDict) count = 0;
    if (record.m_kCashAsset.Chips < kPlainChips) record.AddChips(kPlainChips - record.m_kCashAsset.Chips, false);
    record.WriteRecord();
}

// ---------------------------------------------------------------- what to tap

engine::GameObject* AutoPlayBot::ChooseTarget(GamePanel* panel, double now) {
    if (engine::GameObject* accept = TermsTarget()) return accept;
    if (engine::GameObject* answer = GuideGreetingTarget()) return answer;
    if (engine::GameObject* step = TutorialTarget()) return step;
    // A full-window advertisement (the interstitial after loading or after a round) is closed
    // by its close button, as a player would.
    if (engine::GameObject* ad = engine::GameObject::FindInScenes("/HouseAd/CloseBtn"); ad && Shown(ad))
        return Tappable(ad) ? ad : nullptr;
    if (engine::GameObject* next = SummaryTarget(now)) return next;
    if (engine::GameObject* bet = BetScreenTarget(now)) return bet;
    if (!panel && options_.fromLobby) return LobbyTarget(now);
    if (!panel || panel->roundover) return nullptr;
    // A popup over the round (a found goose egg) is closed first, as a player would.
    if (engine::GameObject* popup = OpenPanel(framework::UIPanelType::GooseEggPanel)) {
        engine::GameObject* close = popup->Find("Content/CloseBtn");
        return Tappable(close) ? close : nullptr;
    }
    // Daubs first, as a player would; the offers when nothing is left to daub.
    if (engine::GameObject* cell = DaubTarget(*panel, now)) return cell;
    return options_.plain ? nullptr : OfferTarget(now);
}

// The round summary has paid and shows its buttons (a popup may still cover them).
bool AutoPlayBot::RoundSummaryPaid() const {
    const engine::GameObject* go = OpenPanel(framework::UIPanelType::SummaryPanel);
    const SummaryPanel* summary = go ? go->GetComponent<SummaryPanel>() : nullptr;
    return summary && !summary->inClosing && summary->RewardShowOver() && Shown(summary->_funBtnGroup);
}

// The first-run terms over the loading screen: Accept, once.
engine::GameObject* AutoPlayBot::TermsTarget() {
    if (termsAccepted_) return nullptr;
    engine::GameObject* root = framework::UIManager::UIRoot();
    engine::GameObject* accept = root ? root->Find("WelcomeUI/Content/Accept") : nullptr;
    if (!Tappable(accept)) return nullptr;
    mark_ = [this] { termsAccepted_ = true; };
    return accept;
}

// The first-run tutorial's greeting over the lobby: Yes when the bot follows the tour, else No
// (it plays its own rounds).
engine::GameObject* AutoPlayBot::GuideGreetingTarget() const {
    engine::GameObject* root = framework::UIManager::UIRoot();
    const char* path = options_.followTutorial ? "GuideNPCHintUI/Bubble/Yes" : "GuideNPCHintUI/Bubble/No";
    engine::GameObject* answer = root ? root->Find(path) : nullptr;
    return Tappable(answer) ? answer : nullptr;
}

// A tutorial step over the screen: what it highlights (a frame, its OK or Next button, the
// whole-screen button of the counters tour). The close hint on the summary's Lobby button is
// tapped only when the bot leaves by Lobby; it leaves Continue free.
engine::GameObject* AutoPlayBot::TutorialTarget() {
    engine::GameObject* root = framework::UIManager::UIRoot();
    if (!root) return nullptr;
    static const char* const kTargets[] = {
        "GuideHintLobbyUI/HollowOutTf",     "GuideHintBetPanelUI/HollowOutTf",
        "GuideHintGamePanelUI/HollowOutTf", "GuideEndGameUI/OkBtn",
        "GuideHintShopUI/ClickBtn",         "GuideEndAllUI/ShowText/TexBox/NextBtn/NextBtnImage",
        "GuideEndAllUI/ShowText/TexBox/OkBtn/OkBtnImage",
    };
    for (const char* path : kTargets) {
        engine::GameObject* node = root->Find(path);
        if (!Shown(node)) continue;
        const auto* button = node->GetComponent<engine::Button>();
        if ((button && !button->IsInteractable()) || !Tappable(node)) return nullptr;
        // The Play step's highlight presses Play: the round's stake is noted as for Play itself.
        if (BetPanel* bet = BetPanel::instance.Get(); bet && path == kTargets[1])
            MarkStake(*bet, Now());
        return node;
    }
    engine::GameObject* hint = root->Find("GuideHintCloseUI/HollowOutTf");
    if (!Shown(hint)) return nullptr;
    if (OpenPanel(framework::UIPanelType::SummaryPanel) && !options_.leaveByLobby) return nullptr;
    return Tappable(hint) ? hint : nullptr;
}

engine::GameObject* AutoPlayBot::SummaryTarget(double now) {
    if (!RoundSummaryPaid() || !roundReported_ || reported_ >= requested_) return nullptr;
    // The goose screen opening itself over the summary is closed by its close button.
    if (engine::GameObject* goose = OpenPanel(framework::UIPanelType::HatchFeedPanel)) {
        engine::GameObject* close = goose->Find("Content/CloseBtn");
        return Tappable(close) ? close : nullptr;
    }
    // A popup over the summary (the level-up, a puzzle reward) is closed by its one button.
    for (const framework::GameAsset* popup : {&framework::UIPanelType::UpgradePanel, &framework::UIPanelType::AwardPuzzlesPanel}) {
        engine::GameObject* go = OpenPanel(*popup);
        if (!go) continue;
        for (engine::Button* button : go->GetComponentsInChildren<engine::Button>())
            if (Tappable(button->gameObject())) return button->gameObject();
        return nullptr;
    }
    if (continueTapped_ >= 0) {
        if (!options_.leaveByLobby && now - continueTapped_ > 5.0) Fail("the next round did not start from the summary");
        return nullptr;
    }
    auto* summary = OpenPanel(framework::UIPanelType::SummaryPanel)->GetComponent<SummaryPanel>();
    engine::Button* button = options_.leaveByLobby ? summary->_lobbyBtn : summary->_continueBtn;
    if (!button || !Tappable(button->gameObject())) return nullptr;
    mark_ = [this, now] {
        continueTapped_ = now;
        if (options_.plain) PrepareRecordForPlainRound();
    };
    return button->gameObject();
}

// On the bet screen: close a tips panel over it, pick the card count, lower the bet to the
// stage's lowest, then Play (noting what the round staked).
engine::GameObject* AutoPlayBot::BetScreenTarget(double now) {
    BetPanel* bet = BetPanel::instance.Get();
    if (!bet || !Shown(bet->gameObject())) return nullptr;
    if (bet->Paid()) {
        betPlayTapped_ = -1;
        return nullptr;
    }
    if (betPlayTapped_ >= 0) {
        if (now - betPlayTapped_ > 3.0) Fail("the bet screen refused Play (the stake is more than the chips)");
        return nullptr;
    }
    if (const auto& tipsAsset = StageTipsBase::currentGameAsset)
        if (engine::GameObject* tips = OpenPanel(*tipsAsset)) {
            engine::GameObject* close = tips->Find("Content/BG/CloseBtn");
            return Tappable(close) ? close : nullptr;
        }
    // The tour's Play step is on its way: Play is pressed through its highlight.
    if (options_.followTutorial && BetScreenHooks::CallGuideIndex() == BetPanel::kTutorialBetStep) return nullptr;
    const auto& amounts = data::CSVManager::PlayCardAmount;
    const auto wanted = std::find(amounts.begin(), amounts.end(), options_.betScreenCards);
    if (wanted == amounts.end()) {
        Fail("--autoplay-cards must be 1, 2, 4 or 6");
        return nullptr;
    }
    const size_t index = static_cast<size_t>(wanted - amounts.begin());
    BetSelectCards* picker = bet->betSelectCards.Get();
    if (picker && BetPanel::StoredCardIndex(GameCore::currentThemeId) != static_cast<int>(index) &&
        index < picker->cardItem_ICs.size()) {
        engine::GameObject* choice = picker->cardItem_ICs[index].self;
        return Tappable(choice) ? choice : nullptr;
    }
    if (bet->_reduceBtn && bet->_reduceBtn->IsInteractable())
        return Tappable(bet->_reduceBtn->gameObject()) ? bet->_reduceBtn->gameObject() : nullptr;
    if (!bet->_playBtn || !bet->_playBtn->IsInteractable() || !Tappable(bet->_playBtn->gameObject())) return nullptr;
    MarkStake(*bet, now);
    return bet->_playBtn->gameObject();
}

// Once the tap that presses Play lands: what the round stakes, for its report line.
void AutoPlayBot::MarkStake(const BetPanel& bet, double now) {
    mark_ = [this, bet = engine::MakeRef(&bet), now] {
        betPlayTapped_ = now;
        const BetPanel* panel = bet.Get();
        if (!panel) return;
        const auto& amounts = data::CSVManager::PlayCardAmount;
        const auto& record = data::RecordManager::Instance().m_kCashAsset;
        DevRoundStarter::NoteStakedRound({GameCore::currentThemeId, data::GameModeName(GameCore::currentThemeType),
                                          amounts[static_cast<size_t>(BetPanel::StoredCardIndex(GameCore::currentThemeId))],
                                          panel->BetPerCardNow(), record.Chips, record.PlayerExp});
    };
}

// The lobby, when nothing is open above it: the card of the chosen open stage, turning pages
// with the arrows until that card is in view. Cards are read as a player reads them: a card
// whose lock cover shows is closed; card k of page p shows stage 8 p + k.
engine::GameObject* AutoPlayBot::LobbyTarget(double now) {
    engine::GameObject* lobby = OpenPanel(framework::UIPanelType::LobbyPanel);
    engine::GameObject* root = framework::UIManager::UIRoot();
    if (!lobby || !root) return nullptr;
    // The goose screen opens over the lobby by itself when the goose can be tended: closed.
    if (engine::GameObject* goose = OpenPanel(framework::UIPanelType::HatchFeedPanel)) {
        engine::GameObject* close = goose->Find("Content/CloseBtn");
        return Tappable(close) ? close : nullptr;
    }
    if (root->ChildCount() != 1) return nullptr;
    if (stageTapped_ >= 0 && now - stageTapped_ < 5.0) return nullptr;
    engine::GameObject* strip = lobby->Find("LobbyRoomPage/Viewport/Content");
    if (!strip) return nullptr;
    struct Card {
        engine::GameObject* node;
        int page;
    };
    std::vector<Card> open;
    for (size_t p = 0; p < strip->ChildCount(); ++p) {
        engine::GameObject* page = strip->Child(p);
        for (size_t k = 0; k < page->ChildCount(); ++k) {
            engine::GameObject* card = page->Child(k);
            engine::GameObject* lock = card->Find("Lock");
            if (!card->ActiveSelf() || (lock && lock->ActiveSelf())) continue;
            const int stage = static_cast<int>(p * page->ChildCount() + k);
            if (options_.stage && stage != *options_.stage) continue;
            open.push_back({card, static_cast<int>(p)});
        }
    }
    if (open.empty()) {
        Fail(options_.stage ? "stage " + std::to_string(*options_.stage) + " is not open in the lobby"
                            : "no stage is open in the lobby");
        return nullptr;
    }
    const Card& chosen = open[static_cast<size_t>(lobbyTurn_) % open.size()];
    if (Tappable(chosen.node)) {
        mark_ = [this, now] {
            stageTapped_ = now;
            ++lobbyTurn_;
        };
        return chosen.node;
    }
    // Out of view: the arrow towards its page (the strip sits at minus the page's x).
    const engine::Vector2 at = CentreOf(*chosen.node);
    engine::GameObject* arrow = lobby->Find(at.x > CentreOf(*lobby).x ? "LobbyRoomPage/RightBtn" : "LobbyRoomPage/LeftBtn");
    return Tappable(arrow) ? arrow : nullptr;
}

engine::GameObject* AutoPlayBot::OfferTarget(double now) {
    GamePanel* panel = round_.Get();
    GameTopBar* bar = panel ? panel->gameTopBar.Get() : nullptr;
    if (!bar) return nullptr;
    // The extra-ball offer, once its explanation is open: buy, and close when nothing sells.
    if (BuyExtraBall* offer = bar->buyExtraBall.Get(); offer && Shown(offer->_content)) {
        if (flags_.extraBuyTapped < 0 && offer->_buyExtraBallBtn && Tappable(offer->_buyExtraBallBtn->gameObject())) {
            mark_ = [this, now] { flags_.extraBuyTapped = now; };
            return offer->_buyExtraBallBtn->gameObject();
        }
        if (flags_.extraBuyTapped >= 0 && now - flags_.extraBuyTapped > options_.purchaseWait && offer->_closeExtraUI)
            return Tappable(offer->_closeExtraUI->gameObject()) ? offer->_closeExtraUI->gameObject() : nullptr;
        return nullptr;
    }
    if (RocketBoostPanel* rocket = bar->rocketBoostPanel.Get()) {
        if (Shown(rocket->_introduceMask)) {
            if (flags_.rocketBuyTapped < 0 && rocket->_buyRocketBtn && Tappable(rocket->_buyRocketBtn->gameObject())) {
                mark_ = [this, now] { flags_.rocketBuyTapped = now; };
                return rocket->_buyRocketBtn->gameObject();
            }
            if (flags_.rocketBuyTapped >= 0 && now - flags_.rocketBuyTapped > options_.purchaseWait &&
                rocket->_closeIntroduceRocket)
                return Tappable(rocket->_closeIntroduceRocket->gameObject()) ? rocket->_closeIntroduceRocket->gameObject()
                                                                             : nullptr;
            return nullptr;
        }
        if (!flags_.rocketOpened && rocket->_entryRocketBtn && Tappable(rocket->_entryRocketBtn->gameObject())) {
            mark_ = [this] { flags_.rocketOpened = true; };
            return rocket->_entryRocketBtn->gameObject();
        }
    }
    // The extra ball in the tray, once per round.
    if (!flags_.extraBallTried && bar->createdExtraBall && !bar->buyExtraBallSuccessTag && !bar->_onShowBallList.empty()) {
        core::LC_Ball* extra = bar->_onShowBallList.back().Get();
        if (extra && extra->delegateOnClick && Tappable(extra->gameObject())) {
            mark_ = [this] { flags_.extraBallTried = true; };
            return extra->gameObject();
        }
    }
    return nullptr;
}

engine::GameObject* AutoPlayBot::DaubTarget(GamePanel& panel, double now) {
    if (now - lastBallAt_ < options_.humanDelay) return nullptr;
    SelectPageShow* selector = panel.selectPageShow.Get();
    const bool paged = selector && SelectPageShow::thisRoundActive && Shown(selector->gameObject());
    bool somethingOutOfView = false;
    for (int i = 0; i < GameCore::PlayCardNum; ++i) {
        core::LC_CardBase* card = panel.GetLC_Card(i);
        if (!card || !card->gameObject()->ActiveInHierarchy()) continue;
        for (int row = 0; row < GameCore::BoardRowNum; ++row)
            for (int col = 0; col < GameCore::BoardColNum; ++col) {
                core::LC_Cell* cell = card->GetLC_Cell(row, col);
                if (!cell || !cell->CellCanClick()) continue;
                if (Tappable(cell->gameObject())) return cell->gameObject();
                if (paged && i / GamePanel::_cardNumPerPage != selector->lastShowPage) somethingOutOfView = true;
            }
    }
    // A page dot switched on turns one page on (wrapping after the last page). The next turn
    // waits until the pages have slid in: turned on before, the page with a cell to daub could
    // slide away before its cell stands still, and with cells on two other pages the pages went
    // round without end once no ball came any more.
    if (!somethingOutOfView || selector->toggles.empty() || now - pageTurned_ < GamePanel::kPageSeconds + options_.tapGap)
        return nullptr;
    engine::Toggle* dot = selector->toggles.front().Get();
    if (!dot || !Tappable(dot->gameObject())) return nullptr;
    mark_ = [this, now] { pageTurned_ = now; };
    return dot->gameObject();
}

// ---------------------------------------------------------------- stalls

uint64_t AutoPlayBot::ProgressSignature() const {
    const GameCore* rules = GameCore::Instance.get();
    const GamePanel* panel = round_.Get();
    const GameTopBar* bar = panel ? panel->gameTopBar.Get() : nullptr;
    uint64_t s = static_cast<uint64_t>(reported_);
    s = s * 131 + (rules ? rules->calledBallList.size() : 0);
    s = s * 131 + static_cast<uint64_t>(bar ? static_cast<int>(bar->currentState) : 0);
    s = s * 131 + static_cast<uint64_t>(bar ? bar->_leftTimeCounter + 64 : 0);
    s = s * 131 + reinterpret_cast<uintptr_t>(panel);
    return s;
}

void AutoPlayBot::CheckStall(double now) {
    const uint64_t signature = ProgressSignature();
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        lastProgress_ = now;
        return;
    }
    if (now - lastProgress_ >= options_.stallSeconds)
        Fail("no progress for " + std::to_string(static_cast<int>(options_.stallSeconds)) + " seconds (round " +
             std::to_string(reported_ + 1) + ")");
}

}  // namespace screens
