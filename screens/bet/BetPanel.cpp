/*
 * Runs the bet screen from opening to the start of a round. Awake binds the widgets and picks the
 * food preview; Start adds the top bar, and OnEnter loads the stage and its stored bet index, then
 * draws them. The plus and minus buttons move currentSelectBetIndex, from which the refresh
 * derives the shown bet, puzzle pieces and food. Play charges the stake, writes the round settings
 * into GameCore, sets paid_ and leads to the play screen through two delayed steps. Once set,
 * paid_ shuts off the other ways out and a second payment.
 */
#include "screens/bet/BetPanel.h"

#include <algorithm>

#include "core/rules/CoreServices.h"
#include "core/rules/GameCore.h"
#include "data/CSVManager.h"
#include "data/GameMode.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "framework/helpers/StringHelper.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "screens/bet/BetScreenHooks.h"
#include "screens/bet/BetSelectCards.h"
#include "screens/tips/StageTipsBase.h"
#include "screens/widgets/FlyText.h"
#include "services/AdsSuperManager.h"

namespace screens {

using core::GameCore;
using framework::UIManager;
using framework::UIPanelType;

namespace {
const std::vector<int>& CardChoices() { return data::CSVManager::PlayCardAmount; }
std::string AmountText(int64_t value) { return framework::StringHelper::FormatCurrency(value) + " "; }
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

// ---------------------------------------------------------------- stored choices

int BetPanel::StoredCardIndex(int stage) {
    const int stored = data::RecordManager::Instance().CustomaryCardIndex(stage);
    // With four choices a stored 9 becomes 3 and a stored -1 becomes 0. The list must hold at
    // least one choice, since std::clamp needs an upper bound no lower than the 0 below it.
    return std::clamp(stored, 0, static_cast<int>(CardChoices().size()) - 1);
}

int BetPanel::StoredBetIndex(const data::CF_StageConfig::DataEntry& stage, int stageId) {
    // Returns early because an empty list would give std::clamp an upper bound of -1, below its
    // lower bound.
    if (stage.betRange.empty()) return 0;
    const int stored = data::RecordManager::Instance().CustomaryBetIndex(stageId);
    return std::clamp(stored, 0, static_cast<int>(stage.betRange.size()) - 1);
}

std::vector<int> BetPanel::DealRoundRobin(int cards, int units) {
    std::vector<int> perCard(static_cast<size_t>(std::max(cards, 0)), 0);
    // Five units on three cards give 2, 2, 1. The test on cards keeps the remainder from dividing
    // by zero, and no cards give an empty list; zero or negative units leave every card at 0.
    for (int u = 0; u < units && cards > 0; ++u) ++perCard[static_cast<size_t>(u % cards)];
    return perCard;
}

int BetPanel::BetPerCardNow() const {
    // Indexing needs currentSelectBetIndex inside betRange: LoadData clamps it and the two bet
    // buttons stop at the ends.
    return HasBets() ? currentStageCfg->betRange[static_cast<size_t>(currentSelectBetIndex)] : 0;
}

int64_t BetPanel::CurrentCost() const {
    const int cards = CardChoices()[static_cast<size_t>(StoredCardIndex(GameCore::currentThemeId()))];
    // Widened before multiplying, so a large bet times the card count is computed in 64 bits.
    return static_cast<int64_t>(BetPerCardNow()) * cards;
}

engine::RectTransform* BetPanel::PlayBtn() const { return _playBtn ? &_playBtn->gameObject()->Rect() : nullptr; }

// ---------------------------------------------------------------- creation

void BetPanel::Awake() {
    instance = this;
    // Comes before the lines below, which read the bound fields.
    FindObjs();
    InitUIEvent();
    canvasGroup = gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    if (_betSelectCards) betSelectCards = _betSelectCards->GetComponent<BetSelectCards>();
    InitPointsInfo();
}

// The goose-food preview: the sun row while the goose is an egg, the grass row once it has
// hatched, the single egg while there is no goose.
void BetPanel::InitPointsInfo() {
    toggelHead.clear();
    const data::ObjectType food = core::CoreServices::GetFodderType();
    justShowEgg = food == data::ObjectType::None;
    if (justShowEgg) {
        SetActive(_singleEgg, true);
        SetActive(_points, false);
        SetActive(_disableBonus, false);
        // toggelHead stays empty in this case, and the refresh skips the food display.
        return;
    }
    SetActive(_singleEgg, false);
    const bool egg = food == data::ObjectType::Sun;
    engine::GameObject* row = egg ? _pointItem_Sun : _pointItem_Grass;
    // Both rows go off before the chosen one goes on, so a row left active in the layout cannot
    // show beside it.
    SetActive(_pointItem_Sun, false);
    SetActive(_pointItem_Grass, false);
    SetActive(row, true);
    PointItem_IC holders;
    holders.Bind(row);
    // The order matters: UpdateDiamodInfo switches holders off from the front, so stars_4 goes
    // first and stars last. A missing holder is skipped, which moves the later ones up a place.
    for (engine::GameObject* holder : {holders.stars_4, holders.stars_3, holders.stars_2, holders.stars_1, holders.stars})
        if (holder) toggelHead.emplace_back(holder);
    SetActive(_sunFoodIcon, egg);
    SetActive(_grassFoodIcon, !egg);
}

void BetPanel::Start() {
    // The callback holds a Ref and checks it, so a press after the panel is gone does nothing.
    topBarChips = BetScreenHooks::CallLoadTopBar(_topBarAddto, [self = engine::MakeRef(this)] {
        if (BetPanel* panel = self.Get()) panel->OnGoBackBtn();
    });
    OnEnter();
    // The delay leaves time for Play to be pressed first, which is why StartForTips checks paid_
    // again.
    framework::SchudleManger::Instance()->Schudle(this, [this] { StartForTips(); }, kTipsHintSeconds);
}

void BetPanel::OnEnter() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    LoadData();
    FreshUIWithData();
    // Follows LoadData, which sets the card limit passed here.
    if (BetSelectCards* picker = betSelectCards.Get()) picker->InitThis(this, _cardNumMaxWithPlayerLevel);
    if (_playBtn) {
        engine::RectTransform& rect = _playBtn->gameObject()->Rect();
        // The layout's own scale is read before the button is enlarged, because it is the tween's
        // target: the button jumps to 1.2 and springs back from there.
        const engine::Vector2 own = rect.LocalScale();
        rect.SetLocalScale({kPlayPulseScale, kPlayPulseScale});
        engine::Tweens::Scale(&rect, own, kPlayPulseSeconds).SetEase(engine::Ease::OutElastic).SetLoops(kPlayPulseLoops);
    }
}

void BetPanel::LoadData() {
    // Null when the stage has no entry. HasBets is then false, the index falls back to 0 and the
    // cost comes out as 0.
    currentStageCfg = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(GameCore::currentThemeId());
    if (!HasBets()) engine::Log::Error("BetPanel: stage " + std::to_string(GameCore::currentThemeId()) + " has no bets");
    currentSelectBetIndex = currentStageCfg ? StoredBetIndex(*currentStageCfg, GameCore::currentThemeId()) : 0;
    _cardNumMaxWithPlayerLevel = kCardNumMax;
    DrawBackground();
}

void BetPanel::DrawBackground() {
    engine::GameObject* bg = gameObject()->Find("Content/Bg");
    if (auto* raw = bg ? bg->GetComponent<engine::RawImage>() : nullptr)
        framework::UT_Helper::ChangeSpriteOfRawImage(raw, framework::UT_Helper::GetStageBackgroudPathHead(GameCore::currentThemeId()),
                                                     false);
}

void BetPanel::OnDestroy() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    // Cleared only if it still points here, as a newer panel's Awake may already have put itself
    // in instance.
    if (instance.Get() == this) instance = nullptr;
}

// ---------------------------------------------------------------- refresh

void BetPanel::FreshUIWithData() {
    const int bet = BetPerCardNow();
    if (BetSelectCards* picker = betSelectCards.Get()) picker->RefrenCardsBet(bet);
    if (_perBetAmount) _perBetAmount->SetText(AmountText(bet));
    if (!justShowEgg) UpdateDiamodInfo();
    const int bets = HasBets() ? static_cast<int>(currentStageCfg->betRange.size()) : 0;
    if (_reduceBtn) _reduceBtn->SetInteractable(currentSelectBetIndex > 0);
    // With three bets the plus button goes off at index 2. Without bets the limit is -1, so it is
    // off at index 0 too.
    if (_addBtn) _addBtn->SetInteractable(currentSelectBetIndex < bets - 1);
    // Skipped once paid, or a later refresh would switch Play back on.
    if (_playBtn && !paid_) _playBtn->SetInteractable(HasBets());
    if (_puzzleAmount && currentStageCfg) {
        const auto& pieces = currentStageCfg->puzzlePerCardWithBet;
        const size_t i = static_cast<size_t>(currentSelectBetIndex);
        // A piece list shorter than the bet list shows 0 for the bets it does not reach.
        _puzzleAmount->SetText(AmountText(i < pieces.size() ? pieces[i] : 0));
        const bool complete = data::RecordManager::Instance().GetPuzzleCardData(GameCore::currentThemeId()).allComplete;
        _puzzleAmount->gameObject()->SetActive(!complete);
    }
}

// The bet index b deals b food units: the first b holders are switched off, the rest on.
void BetPanel::UpdateDiamodInfo() {
    SetActive(_disableBonus, currentSelectBetIndex == 0);
    for (size_t p = 0; p < toggelHead.size(); ++p) {
        engine::GameObject* holder = toggelHead[p].Get();
        if (!holder) continue;
        // At index 2, holders 0 and 1 go off (2 < 1 and 2 < 2 fail) and holder 2 stays on (2 < 3).
        // At index 0 all stay on.
        const bool on = currentSelectBetIndex < static_cast<int>(p) + 1;
        for (engine::Toggle* toggle : holder->GetComponentsInChildren<engine::Toggle>(true)) toggle->SetIsOn(on);
    }
}

// ---------------------------------------------------------------- choices

void BetPanel::OnAddBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    if (!HasBets() || currentSelectBetIndex + 1 >= static_cast<int>(currentStageCfg->betRange.size())) return;
    ++currentSelectBetIndex;
    FreshUIWithData();
}

void BetPanel::OnReduceBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    if (currentSelectBetIndex - 1 < 0) return;
    --currentSelectBetIndex;
    FreshUIWithData();
}

// ---------------------------------------------------------------- the tips demo

void BetPanel::StartForTips() {
    if (paid_) return;
    const std::string key = data::GameModeName(GameCore::currentThemeType()) + kTipsAutoHintSuffix;
    auto& record = data::RecordManager::Instance();
    if (record.GetKeyValue(key) == 0) {
        // Stored before the demo opens, so it opens by itself once per mode name. Later visits go
        // to the branch below, which starts the tutorial step directly if the tutorial waits at
        // it.
        record.SetKeyValue(key, 1);
        OpenTipsDemo(true);
    } else if (BetScreenHooks::CallGuideIndex() == kTutorialBetStep) {
        BetScreenHooks::CallStartGuideStep(kTutorialBetStep);
    }
}

void BetPanel::OnPlayDesClick() {
    if (paid_) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    OpenTipsDemo(BetScreenHooks::CallGuideIndex() == kTutorialBetStep);
}

void BetPanel::OpenTipsDemo(bool guideStepAfter) {
    // Left empty when no tutorial step should follow, so closing the tips starts nothing.
    std::function<void()> onClosed;
    if (guideStepAfter)
        onClosed = [self = engine::MakeRef(this)] {
            if (self.Get()) BetScreenHooks::CallStartGuideStep(kTutorialBetStep);
        };
    StageTipsBase::OpenTips(std::move(onClosed));
}

// ---------------------------------------------------------------- Play

void BetPanel::OnPlayBtnClick() {
    if (paid_) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    auto& record = data::RecordManager::Instance();
    // Saved before the checks below, so the chosen bet is remembered even when the chips fall
    // short.
    record.SetCustomaryBetIndex(GameCore::currentThemeId(), currentSelectBetIndex);
    if (!HasBets()) return;
    const int64_t cost = CurrentCost();
    // Having exactly the cost is enough. The return comes before anything is charged or written to
    // GameCore.
    if (record.m_kCashAsset.Chips < cost) {
        BetScreenHooks::CallOpenChipsShop();
        return;
    }
    record.AddChips(-cost, false);
    // The settings are written now, well before GoToRound opens the screen that reads them.
    PushGameData(cost);
    paid_ = true;
    if (_playBtn) _playBtn->SetInteractable(false);
    if (_playDes) _playDes->SetInteractable(false);
    const auto self = engine::MakeRef(this);
    // The first callback announces the new chip amount, the second moves on to the round. Both
    // hold a Ref, since the fly text could outlast the panel.
    FlyText* fly = FlyText::ShowFlyText(topBarChips.Get(), "-" + framework::StringHelper::FormatCurrency(cost),
                                        [self] {
                                            if (BetPanel* panel = self.Get()) panel->SendChipsChanged();
                                        },
                                        [self] {
                                            if (BetPanel* panel = self.Get()) panel->GoToRound();
                                        });
    const bool shown = fly != nullptr;
    if (fly && topBarChips) {
        engine::RectTransform& rect = fly->gameObject()->Rect();
        rect.SetLocalPosition(rect.LocalPosition() - engine::Vector2{0, kFlyTextDrop});
    }
    // Without the fly text the same two steps run on their own timers.
    if (!shown) {
        auto* scheduler = framework::SchudleManger::Instance();
        // The message goes out after 0.25 seconds and the round opens after 1, the same order as
        // with the fly text.
        scheduler->Schudle(this, [this] { SendChipsChanged(); }, kChipsMessageSeconds);
        scheduler->Schudle(this, [this] { GoToRound(); }, kToRoundSeconds);
    }
    services::AdsSuperManager::Instance()->LoadInterAd();
}

// Needs a stage with bets: currentStageCfg is used unchecked further down, and OnPlayBtnClick has
// tested HasBets by then.
void BetPanel::PushGameData(int64_t needChips) {
    const int cards = CardChoices()[static_cast<size_t>(StoredCardIndex(GameCore::currentThemeId()))];
    GameCore::CostBets() = needChips;
    GameCore::BetPerCard() = BetPerCardNow();
    GameCore::PlayCardNum() = cards;
    const bool puzzleComplete = data::RecordManager::Instance().GetPuzzleCardData(GameCore::currentThemeId()).allComplete;
    if (!justShowEgg) {
        framework::Debuger::Log("Food Amount: " + std::to_string(currentSelectBetIndex));
        // Bet index 3 on two cards gives 2, 1. Index 0 stores an empty list, not a list of zeros.
        GameCore::FodderPerForGooseList() =
            currentSelectBetIndex > 0 ? DealRoundRobin(cards, currentSelectBetIndex) : std::vector<int>{};
    }
    if (puzzleComplete) {
        // A finished puzzle deals no pieces, so the list is emptied; otherwise it has one entry
        // per card, some of which may be 0.
        GameCore::puzzlePerCardAmountList().clear();
    } else {
        const auto& pieces = currentStageCfg->puzzlePerCardWithBet;
        const size_t i = static_cast<size_t>(currentSelectBetIndex);
        GameCore::puzzlePerCardAmountList() = DealRoundRobin(cards, i < pieces.size() ? pieces[i] : 0);
    }
}

void BetPanel::SendChipsChanged() {
    framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_CashAsset_ChipsChange);
}

void BetPanel::GoToRound() {
    framework::SoundManager::Instance()->StopBg();
    auto* ui = UIManager::Instance();
    ui->Close(UIPanelType::BetPanel, true);
    ui->Close(UIPanelType::LobbyPanel, true);
    // The last round's screen may still be playing its closing animation: a new round gets a
    // new screen, never the closing one.
    if (ui->IsClosing(UIPanelType::GamePanelNomal)) ui->CloseQuick(UIPanelType::GamePanelNomal);
    ui->OpenUI(UIPanelType::GamePanelNomal);
}

void BetPanel::OnGoBackBtn() {
    if (paid_) return;
    UIManager::Instance()->Close(UIPanelType::BetPanel, true);
}

}  // namespace screens
