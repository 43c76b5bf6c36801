/*
 * Runs the end-of-round screen: pays the round's winnings into the record, then plays them as row
 * amounts and flying icons. Start builds the puzzle card before it starts RewardSequence, since
 * InitPuzzleCard sets the _stageIndex that new pieces are credited to. The coroutine credits first
 * and animates afterwards. Level step, puzzle flights and award popup run as callbacks beside it
 * and report back through waitPuzzleOver; FinalStep then brings up the buttons. Both exits share
 * leaving_, so only the first tap acts.
 */
#include "screens/summary/SummaryPanel.h"

#include <algorithm>

#include "core/rules/GameCore.h"
#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/helpers/StringHelper.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "services/AdsSuperManager.h"

namespace screens {

using core::GameCore;
using data::ObjectType;
using data::RecordManager;
using framework::Debuger;
using framework::MessageCenter;
using framework::MessageType;
using framework::StringHelper;
using framework::UIManager;
using framework::UIPanelType;
using framework::UT_Helper;

namespace {
// Positions in itemReward_Order, which follows the child order of _item, and in the arrays of
// Payout. Reordering the rows in the layout without changing these sends icons from the wrong row.
constexpr size_t kRowExp = 0, kRowPuzzles = 1, kRowChips = 2;
constexpr float kFlyStart = 0.1f;
constexpr float kFlyGap = 0.1f;

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void ShowText(engine::Text* text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}
void BounceIn(engine::GameObject* go, engine::Vector2 from, engine::Vector2 to) {
    if (!go) return;
    engine::Tweens::Scale(&go->Rect(), to, 0.8f).From(from).SetEase(engine::Ease::OutBounce);
}
}  // namespace

// ---------------------------------------------------------------- the payout

SummaryPanel::Payout SummaryPanel::WorkOutPayout(const core::GameGotItem& got) {
    // The amounts stay undoubled, in row order, with a flag beside each; chips and exp hold the
    // final sums to credit. With 300 chips and Got2xPayout at 1, the row gets 300 and a set flag
    // while chips is 600. A count of 2 still doubles just once.
    Payout p;
    p.amounts = {got.GotExp, got.GotPuzzles, got.GotChips, got.GotGooseFoodAmount};
    p.doubled = {got.GotDoubleXp > 0, false, got.Got2xPayout > 0, false};
    p.chips = got.Got2xPayout > 0 ? got.GotChips * 2 : got.GotChips;
    p.exp = got.GotDoubleXp > 0 ? got.GotExp * 2 : got.GotExp;
    return p;
}

// ---------------------------------------------------------------- creation and first frame

void SummaryPanel::Awake() {
    FindObjs();
    InitUIEvent();
    // One row holder per child of _item, in child order.
    itemReward_Order.clear();
    for (size_t i = 0; _item && i < _item->ChildCount(); ++i) itemReward_Order.emplace_back(_item->Child(i));
    for (ItemReward_IC& row : itemReward_Order) Show(row.doubleImage, false);
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    UT_Helper::ChangeSpriteOfImage(_background, UT_Helper::GetStageBackgroudPathHead(GameCore::currentThemeId), false);
    const GameCore* rules = GameCore::Instance.get();
    ShowGooseFoodIcon(rules && rules->gameGotItem && rules->gameGotItem->GetEgg);
}

void SummaryPanel::ShowGooseFoodIcon(bool gotEgg) {
    // Exactly one of the three icons ends up shown. An unfilled hook counts as having no goose;
    // otherwise true (still an egg) picks the sun and false the grass, unless an egg was won this
    // round, which overrides both.
    const auto& isEgg = SummaryHooks::Get().GooseIsEgg;
    const std::optional<bool> goose = isEgg ? isEgg() : std::nullopt;
    // Without a goose the row stands for the egg still to be found, so the egg shows there too.
    Show(_eggIcon, gotEgg || !goose);
    Show(_sunIcon, !gotEgg && goose && *goose);
    Show(_grassIcon, !gotEgg && goose && !*goose);
}

void SummaryPanel::Start() {
    // The bar is loaded under the place holder before PlayEntrance slides that holder in, so the
    // two arrive together.
    LoadTopBar();
    PlayEntrance();
    InitPuzzleCard(false);
    StartShowRewardAmount();
    auto& record = RecordManager::Instance().m_kCashAsset;
    ++record.Today_PlayRoundsOfBingo;
    ++record.Week_PlayRoundsOfBingo;
}

void SummaryPanel::LoadTopBar() {
    const auto& load = SummaryHooks::Get().LoadTopBar;
    if (load && _topBarAddto) topBar = load(_topBarAddto);
}

void SummaryPanel::PlayEntrance() {
    if (_topBarAddto) {
        engine::RectTransform& rect = _topBarAddto->Rect();
        // The layout position is read first and used as the destination; From supplies the
        // off-place start, so the layout alone decides where the bar and board come to rest.
        const engine::Vector2 place = rect.LocalPosition();
        engine::Tweens::MoveLocal(&rect, place, kEntranceSeconds).From(engine::Vector2{place.x, 500});
    }
    if (_board) {
        engine::RectTransform& rect = _board->Rect();
        const engine::Vector2 place = rect.LocalPosition();
        engine::Tweens::MoveLocal(&rect, place, kEntranceSeconds).From(engine::Vector2{-1334, place.y});
    }
}

// Saves the record when the panel goes, after the round counters, payout and puzzle steps have
// changed it.
void SummaryPanel::OnDestroy() { RecordManager::Instance().SaveGameData(); }

// ---------------------------------------------------------------- the reward sequence

void SummaryPanel::StartShowRewardAmount() { StartCoroutine(RewardSequence()); }

engine::Coroutine SummaryPanel::RewardSequence() {
    // The counters stay alive for the sequence even if a new round replaces the rules object.
    std::shared_ptr<core::GameGotItem> got;
    if (GameCore* rules = GameCore::Instance.get()) {
        // Called before the counters are taken, so got holds the object in place after the round
        // is summed up.
        rules->SummaryTheRound();
        got = rules->gameGotItem;
    }
    // Without a rules object the sequence still runs on default counters, because FinalStep at its
    // end leads to the buttons hidden on the next line being shown again.
    if (!got) got = std::make_shared<core::GameGotItem>();
    Show(_funBtnGroup, false);
    if (_bingoCount) _bingoCount->SetText(StringHelper::FormatCurrency(static_cast<int32_t>(got->GotBingoAmount)));
    co_await engine::WaitForSeconds{kPayoutWait};

    const Payout payout = WorkOutPayout(*got);
    // Credited before any amount is animated, so the record does not depend on the show playing to
    // its end.
    CreditTheRecord(payout, got->GotPuzzles);
    // The layout may have fewer or more rows than there are amounts; the surplus on either side is
    // left alone.
    const size_t rows = std::min(itemReward_Order.size(), payout.amounts.size());
    for (size_t i = 0; i < rows; ++i) ShowGetNumberEffect(itemReward_Order[i], payout.amounts[i], false);

    if (payout.AnyDoubled()) {
        co_await engine::WaitForSeconds{kDoubleWait};
        // The second pass visits undoubled rows too, rewriting their plain amount and waiting the
        // same beat, so its length depends on the number of rows and not on how many are doubled.
        for (size_t i = 0; i < rows; ++i) {
            ShowGetNumberEffect(itemReward_Order[i], payout.amounts[i], payout.doubled[i]);
            co_await engine::WaitForSeconds{kDoubleRowWait};
        }
    } else {
        co_await engine::WaitForSeconds{kPlainWait};
    }

    engine::GameObject* expFly = itemReward_Order.size() > kRowExp ? itemReward_Order[kRowExp].flyList : nullptr;
    // expTime is the start time of the last experience icon. With nothing to fly it is kFlyStart,
    // so LevelStep still runs and the puzzle part is still reached.
    const float expTime = AddFly(payout.exp, expFly, ObjectType::EXP, FlyTarget(topBar ? topBar->levelBar : nullptr),
                                 kFlyStart, {});
    // Filling the card in Start may already have set this to true. Without the reset, the polling
    // below would end at once and the buttons would appear before the puzzle flights.
    waitPuzzleOver = false;
    framework::SchudleManger::Instance()->Schudle(this, [this, expTime] { LevelStep(expTime); }, expTime);

    engine::GameObject* chipsFly = itemReward_Order.size() > kRowChips ? itemReward_Order[kRowChips].flyList : nullptr;
    AddFly(payout.chips, chipsFly, ObjectType::Chips, FlyTarget(topBar ? topBar->chipsItem : nullptr), kFlyStart,
           [] { MessageCenter::SendMessage(MessageType::MsgInfo_CashAsset_ChipsChange); });

    // Waits for the puzzle part to report, at most kPuzzlePolls times kPuzzlePoll seconds. The cap
    // matters when no report comes, for example while a popup stays open; FinalStep then runs
    // anyway.
    for (int poll = 0; poll < kPuzzlePolls && !waitPuzzleOver; ++poll) co_await engine::WaitForSeconds{kPuzzlePoll};
    FinalStep();
}

void SummaryPanel::CreditTheRecord(const Payout& payout, int puzzles) {
    RecordManager& record = RecordManager::Instance();
    // chipsCredited_ records only what AddChips accepted; a zero payout skips the call.
    if (payout.chips != 0 && record.AddChips(payout.chips, false)) chipsCredited_ = payout.chips;
    record.AddExp(payout.exp);
    expCredited_ = payout.exp;
    // The returned entries are used later as cover indexes. The card on screen was filled before
    // this call, so the new pieces stay covered until their icons land and FreshPuzzleCard reads
    // the record again.
    newPuzzleIndex_ = record.AddPuzzleAmount(puzzles, _stageIndex);
    Debuger::Log("newPuzzleIndex:" + std::to_string(newPuzzleIndex_.size()));
}

// Called once per row with the plain amount and, if anything was doubled, a second time. With
// doubleInfo an amount of 150 reads as 300 in doubleTextColor with badge and burst; without it the
// badge is hidden and the method stops there.
void SummaryPanel::ShowGetNumberEffect(ItemReward_IC& itemReward_IC, int64_t amount, bool doubleInfo) {
    if (itemReward_IC.num) {
        itemReward_IC.num->SetText(StringHelper::FormatCurrency(doubleInfo ? amount * 2 : amount));
        itemReward_IC.num->SetColor(doubleInfo ? doubleTextColor : engine::Color{});
    }
    Show(itemReward_IC.doubleImage, doubleInfo);
    if (!doubleInfo) return;
    if (_groundExplosion && itemReward_IC.self) {
        // The template is copied so that several rows can burst in turn; the copy is moved to its
        // row before it is activated.
        engine::GameObject* burst = engine::GameObject::Instantiate(*_groundExplosion, _groundExplosion->Parent());
        burst->Rect().SetPosition(itemReward_IC.self->Rect().Position());
        burst->SetActive(true);
    }
    if (engine::GameObject* badge = itemReward_IC.doubleImage) {
        engine::RectTransform& rect = badge->Rect();
        engine::Tweens::Scale(&rect, rect.LocalScale(), 0.8f).From(engine::Vector2{1.5f, 1.3f});
    }
}

float SummaryPanel::AddFly(int64_t num, engine::GameObject* parent, ObjectType type, engine::Vector2 aimPos,
                           float startTime, std::function<void()> overFly) {
    // Clamped while still 64-bit, so a huge amount cannot wrap in the cast, and a negative one
    // gives no icons.
    const int n = static_cast<int>(std::clamp<int64_t>(num, 0, kMaxFlyIcons));
    if (type == ObjectType::Puzzles) Debuger::Log("Puzzles  flyNum: " + std::to_string(n));
    const std::string icon = RowIconOf(parent);
    for (int k = 1; k <= n; ++k) {
        // The parameter doubles as the running clock: from 0.1, three icons get 0.2, 0.3 and 0.4,
        // and 0.4 is returned.
        startTime += kFlyGap;
        UT_Helper::StartFly(this, parent, type, icon, aimPos, startTime);
    }
    // Timed to the last icon's start time, not to its landing.
    if (overFly) framework::SchudleManger::Instance()->Schudle(this, std::move(overFly), startTime);
    return startTime;
}

std::string SummaryPanel::RowIconOf(const engine::GameObject* flyList) {
    // The fly list sits inside its row, so the parent's "Icon" child gives the flying icons the
    // row's own sprite. Any missing link in that chain yields an empty name.
    const engine::GameObject* row = flyList ? flyList->Parent() : nullptr;
    const engine::GameObject* icon = row ? row->Find("Icon") : nullptr;
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite() : std::string();
}

engine::Vector2 SummaryPanel::FlyTarget(const engine::Ref<engine::GameObject>& target) const {
    // Falls back in steps: the bar's own item, then the place holder, then the zero point.
    if (const engine::GameObject* go = target.Get()) return go->Rect().Position();
    return _topBarAddto ? _topBarAddto->Rect().Position() : engine::Vector2{};
}

// ---------------------------------------------------------------- level-up and puzzle flights

void SummaryPanel::LevelStep(float animTime) {
    // The popup may close after this panel is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<SummaryPanel> self = this;
    auto flights = [self] {
        if (SummaryPanel* panel = self.Get()) panel->PuzzleFlights();
    };
    if (const auto& offer = SummaryHooks::Get().TryOpenUpgradePanel) offer(flights);
    else flights();
    // Without a level-up, PuzzleFlights has already run by now and set the bar at once, and this
    // call follows with the tween. With a popup open, the tween starts first and the bar is set
    // when the popup closes.
    if (topBar && topBar->FreshUpgradeProcess) topBar->FreshUpgradeProcess(animTime);
}

void SummaryPanel::PuzzleFlights() {
    if (topBar && topBar->FreshUpgradeProcess) topBar->FreshUpgradeProcess(-1);
    // No new pieces means no flight will report back, so the wait is released here.
    if (newPuzzleIndex_.empty()) {
        waitPuzzleOver = true;
        return;
    }
    PuzzleCardBase* card = puzzleCardBase.Get();
    engine::GameObject* from = itemReward_Order.size() > kRowPuzzles ? itemReward_Order[kRowPuzzles].flyList : nullptr;
    // Without a card the pieces stay in the record unseen; the sequence stops waiting at its cap.
    if (!card) return;
    engine::Ref<SummaryPanel> self = this;
    // Tracks whether the final list entry got an icon, since that flight alone triggers the
    // refresh. For new pieces 4, 9 and 13, a missing cover at 9 is just skipped; a missing cover
    // at 13 leaves this false and refreshes the card right after the loop.
    bool lastFlies = false;
    for (size_t i = 0; i < newPuzzleIndex_.size(); ++i) {
        engine::GameObject* cover = card->GetCellTf(newPuzzleIndex_[i]);
        engine::RectTransform* icon = cover ? UT_Helper::GetObjectTypeFlyItem(from, ObjectType::Puzzles) : nullptr;
        if (!icon) continue;
        // All flights start together and last equally long, so the last entry can speak for the
        // whole group and the card is refreshed once.
        const bool last = i + 1 == newPuzzleIndex_.size();
        lastFlies = lastFlies || last;
        engine::Ref<engine::GameObject> iconRef = icon->gameObject();
        engine::Tweens::Move(icon, cover->Rect().Position(), kPuzzleFlySeconds).OnComplete([iconRef, self, last] {
            if (engine::GameObject* go = iconRef.Get()) engine::Object::Destroy(go);
            if (SummaryPanel* panel = self.Get(); panel && last) panel->OnPuzzleFlightsLanded();
        });
    }
    // The last piece could not fly (no icon, no cover): the card is refreshed at once.
    if (!lastFlies) OnPuzzleFlightsLanded();
}

void SummaryPanel::OnPuzzleFlightsLanded() { FreshPuzzleCard(); }

// ---------------------------------------------------------------- the puzzle card

void SummaryPanel::InitPuzzleCard(bool isUpdteNew) {
    _stageIndex = GameCore::currentThemeId;
    const auto* stage = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(_stageIndex);
    const data::PuzzleItem& puzzle = RecordManager::Instance().GetPuzzleCardData(_stageIndex);
    Show(_gradient, false);
    // The number of piece entries selects the prefab: 24 entries load the card whose name ends in
    // 24.
    puzzleCardSize = static_cast<int>(puzzle.targetAmount.size());
    puzzleAwardValue = stage ? stage->puzzle1_reward : 0;
    // Leaves before the old card is touched, so a stage without piece data keeps whatever is on
    // screen.
    if (puzzleCardSize <= 0) return;

    // Step 1 shows its chip reward; other steps show a text hint instead. Each branch also hides
    // the other's widgets, because this method runs again after a completed step.
    if (puzzle.progessId == 1) {
        if (_puzzleAwardValue) _puzzleAwardValue->SetText(std::to_string(puzzleAwardValue));
        ShowText(_puzzleAwardValue, true);
        Show(_chipsPuzzleIcon, true);
        ShowText(_puzzleAwardHint, false);
    } else {
        ShowText(_puzzleAwardValue, false);
        Show(_chipsPuzzleIcon, false);
        ShowText(_puzzleAwardHint, true);
        if (_puzzleAwardHint) {
            _puzzleAwardHint->SetText(puzzle.allComplete ? "Completed!" : "Hourly Bonus + 1");
            BounceIn(_puzzleAwardHint->gameObject(), {1.2f, 1.2f}, {1.0f, 1.0f});
        }
    }

    if (engine::GameObject* old = puzzleGo.Get()) engine::Object::Destroy(old);
    // Cleared before loading, so if the new card cannot open, PuzzleFlights and FreshPuzzleCard
    // find null and skip it.
    puzzleGo = nullptr;
    puzzleCardBase = nullptr;
    engine::GameObject* go = _puzzleAddto ? UIManager::Instance()->OpenUI(
                                                framework::GameAsset("Common", framework::SysDefine::PrefabPath_PuzzleCardPrefix +
                                                                                   std::to_string(puzzleCardSize)),
                                                _puzzleAddto)
                                          : nullptr;
    if (!go) return;
    go->Rect().SetLocalPosition({0, 0});
    go->Rect().SetLocalScale({1, 1});
    puzzleGo = go;
    puzzleCardBase = go->GetComponent<PuzzleCardBase>();
    // Also checks for completion: a card that is already full when it loads is paid from here.
    FreshPuzzleCard();

    // Just for a new step put up after a completed one. It follows the fill above, because
    // DoMoveFrom hides the covers and brings them back one by one.
    if (isUpdteNew && !puzzle.allComplete) {
        if (PuzzleCardBase* card = puzzleCardBase.Get()) card->DoMoveFrom();
        framework::SchudleManger::Instance()->Schudle(
            this,
            [this] {
                Show(_gradient, true);
                if (_gradient) engine::Tweens::Scale(&_gradient->Rect(), {1.2f, 1.2f}, 0.8f).SetEase(engine::Ease::OutBounce);
            },
            kGradientDelay);
    }
}

void SummaryPanel::FreshPuzzleCard() {
    const data::PuzzleItem& puzzle = RecordManager::Instance().GetPuzzleCardData(_stageIndex);
    if (PuzzleCardBase* card = puzzleCardBase.Get()) card->RefreshWithData(puzzle.targetAmount, _stageIndex);
    Show(_completeIcon, puzzle.allComplete);
    const int total = static_cast<int>(puzzle.targetAmount.size());
    const int present = static_cast<int>(std::count_if(puzzle.targetAmount.begin(), puzzle.targetAmount.end(),
                                                       [](int entry) { return entry != -1; }));
    if (_puzzleProcess) _puzzleProcess->SetText(std::to_string(present) + "/" + std::to_string(total));
    // 12/12 pays the step, while 11/12 goes on to release the wait. The total check keeps an empty
    // list, where 0 equals 0, from counting as full, and allComplete keeps a finished puzzle from
    // being paid again on each refresh.
    if (!puzzle.allComplete && total > 0 && present == total) {
        PayPuzzleStep(RecordManager::Instance().CompleteStepPuzzles(_stageIndex));
        // The wait is not released here; OnPuzzleAwardClosed does that once the popup is done.
        return;
    }
    waitPuzzleOver = true;
}

void SummaryPanel::PayPuzzleStep(int value) {
    puzzleAwardValue = value;
    Debuger::Log("Puzzle step complete puzzleAwardValue: " + std::to_string(value));
    RecordManager& record = RecordManager::Instance();
    // A value of 1 is not a chip amount: it raises Award_Chips_Amount by one. A value of 500 adds
    // 500 chips, and 0 pays nothing, though the popup is still offered.
    if (value == 1) {
        record.SetAward_Chips_Amount(record.Award_Chips_Amount() + 1);
    } else if (value != 0 && record.AddChips(value, false)) {
        // Added up rather than set, because more than one step can complete while the panel is
        // open.
        puzzleChipsCredited_ += value;
    }
    // The reward is in the record before the popup opens, so collecting it only continues the
    // show.
    engine::Ref<SummaryPanel> self = this;
    auto closed = [self, value] {
        if (SummaryPanel* panel = self.Get()) panel->OnPuzzleAwardClosed(value);
    };
    if (const auto& open = SummaryHooks::Get().OpenAwardPuzzlesPanel) open(value, closed);
    else closed();
}

void SummaryPanel::OnPuzzleAwardClosed(int value) {
    MessageCenter::SendMessage(MessageType::MsgInfo_CashAsset_ChipsChange, framework::KeyValuesUpdate("Chips", value));
    // Replaces the full card with the one the record now holds. If that is full too,
    // FreshPuzzleCard inside this call pays it in turn.
    InitPuzzleCard(true);
    // Set here as well, since InitPuzzleCard can return before it reaches FreshPuzzleCard.
    waitPuzzleOver = true;
}

// ---------------------------------------------------------------- the end of the show and the buttons

void SummaryPanel::FinalStep() {
    rewardShowOver_ = true;
    engine::Ref<SummaryPanel> self = this;
    auto endAction = [self] {
        if (SummaryPanel* panel = self.Get()) panel->ShowButtonsAndHint();
    };
    const auto& shopGuide = SummaryHooks::Get().StartShopGuide;
    // A guide that returns true takes over endAction and runs it when it ends; otherwise it runs
    // below. Calling it in both cases would bring up the buttons and hint twice.
    if (shopGuide && shopGuide(topBar ? &*topBar : nullptr, endAction)) return;
    endAction();
}

void SummaryPanel::ShowButtonsAndHint() {
    const SummaryHooks& hooks = SummaryHooks::Get();
    if (hooks.CheckOpenGoosePanel) hooks.CheckOpenGoosePanel();
    Show(_funBtnGroup, true);
    // The close hint is shown once ever; the key is spent only when the tutorial can show it.
    if (!hooks.ShowCloseHint || !_lobbyBtn) return;
    RecordManager& record = RecordManager::Instance();
    // A stored 1 means the hint has had its turn, so later summaries stop here.
    if (record.GetKeyValue(kGuideKey) == 1) return;
    record.SetKeyValue(kGuideKey, 1);
    engine::Ref<SummaryPanel> self = this;
    hooks.ShowCloseHint(&_lobbyBtn->transform(), [self] {
        if (SummaryPanel* panel = self.Get()) panel->OnLobbyBtnClick();
    });
}

void SummaryPanel::CloseSummary() {
    // Set before closing, so a further tap on either button is turned away.
    leaving_ = true;
    inClosing = true;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    UIManager::Instance()->Close(UIPanelType::SummaryPanel, true);
}

void SummaryPanel::OnContinueBtnClick() {
    // A second tap while the summary closes would stake a second round.
    if (leaving_) return;
    CloseSummary();
    // The callback captures nothing because the panel is already closing when it is handed over;
    // OpenBetScreen therefore works without the panel's members.
    services::AdsSuperManager::Instance()->OnBingoClickContinue([] { OpenBetScreen(); });
}

void SummaryPanel::OpenBetScreen() {
    // The lobby opens first, so the bet screen comes up after it. If the bet screen fails, the
    // fallback hook is tried, and an unfilled hook or a false result ends in the logged error.
    UIManager::Instance()->OpenUI(UIPanelType::LobbyPanel);
    if (UIManager::Instance()->OpenUI(UIPanelType::BetPanel)) return;
    const auto& fallback = SummaryHooks::Get().StartNextRoundWithoutBetScreen;
    if (!fallback || !fallback()) engine::Log::Error("Summary: the bet screen cannot open and no round can start without it");
}

void SummaryPanel::OnLobbyBtnClick() {
    if (leaving_) return;
    CloseSummary();
    // As with continuing, the next screen opens from the ad service's callback, which must not
    // refer to this panel.
    services::AdsSuperManager::Instance()->ShowInterAd([] {
        if (!UIManager::Instance()->OpenUI(UIPanelType::LobbyPanel)) engine::Log::Error("Summary: the lobby cannot open");
    });
}

}  // namespace screens
