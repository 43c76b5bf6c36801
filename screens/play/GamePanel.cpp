/*
 * Builds one round of play and connects its rules object, card views, top bar and page selector.
 * Awake creates the rules and the cards and records in roundReady_ whether that worked; Start
 * either refuses the round and refunds the stake, or draws the background, prepares the data,
 * fills the cards and starts the top bar. During play the bar and the cards call back for card
 * views, page moves and item rewards. DoToSummary ends the round with two timed steps, first
 * closing the bar, then swapping this panel for the summary.
 */
#include "screens/play/GamePanel.h"

#include <nlohmann/json.hpp>

#include "core/rules/GameCoreFactory.h"
#include "core/views/CardPageBuildPos.h"
#include "core/views/LC_CardBase.h"
#include "data/CSVManager.h"
#include "data/GameMode.h"
#include "data/RecordManager.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "screens/play/GameRoundOver.h"
#include "screens/play/GameTopBar.h"
#include "screens/play/PlayScreenHooks.h"
#include "screens/play/SelectPageShow.h"

namespace screens {

using core::GameCore;
using framework::MessageCenter;
using framework::MessageType;
using framework::UIManager;
using framework::UIPanelType;

namespace {
// A key that is absent or not a string leaves the fallback, which ApplyProperties sets to the path
// already in use.
std::string PathOr(const nlohmann::json& p, const char* key, const std::string& fallback) {
    auto it = p.find(key);
    return it != p.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// An empty path means the part is not there and gives null; "." means the root object itself.
template <typename T>
T* ComponentAt(engine::GameObject* root, const std::string& path) {
    if (path.empty()) return nullptr;
    engine::GameObject* node = path == "." ? root : root->Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}
// Used for both adding and removing, so the two calls bind the same object and method.
MessageCenter::DelMessageDelivery SizeChangeHandler(GamePanel* panel) {
    return MessageCenter::DelMessageDelivery::Bind(panel, &GamePanel::OnCardSizeChange);
}
}  // namespace

// Only stores paths. Awake resolves them, so properties applied after Awake do not change the
// parts in use.
void GamePanel::ApplyProperties(const nlohmann::json& p) {
    paths_.canvasGroup = PathOr(p, "canvasGroup", paths_.canvasGroup);
    paths_.uiRawImageBg = PathOr(p, "uiRawImageBg", paths_.uiRawImageBg);
    paths_.cardPageArrayHead = PathOr(p, "cardPageArrayHead", paths_.cardPageArrayHead);
    paths_.selectPageShow = PathOr(p, "selectPageShow", paths_.selectPageShow);
}

// ---------------------------------------------------------------- creation

void GamePanel::Awake() {
    instance = this;
    engine::GameObject* root = gameObject();
    canvasGroup = ComponentAt<engine::CanvasGroup>(root, paths_.canvasGroup);
    uiRawImageBg = ComponentAt<engine::RawImage>(root, paths_.uiRawImageBg);
    if (engine::GameObject* head = paths_.cardPageArrayHead.empty() ? nullptr : root->Find(paths_.cardPageArrayHead))
        cardPageArrayHead = &head->Rect();
    selectPageShow = ComponentAt<SelectPageShow>(root, paths_.selectPageShow);

    if (engine::GameObject* bar = root->Find("GameTopBar")) gameTopBar = bar->GetComponent<GameTopBar>();
    // The bar receives this panel before the rules object is made, so its initialisation cannot
    // count on the new round's data.
    if (GameTopBar* bar = gameTopBar.Get()) bar->InitGameTopBar(this);

    std::shared_ptr<GameCore> rules = MakeRulesObject();
    if (!rules) return;
    rules->InitCore();
    // The round is ready only if the object just made is also the current instance. Otherwise the
    // static calls would reach the rules of another round, so Awake stops here and Start refuses.
    roundReady_ = GameCore::Instance() == rules;
    if (!roundReady_) return;
    BuildCardPage();
    if (SelectPageShow* selector = selectPageShow.Get()) selector->Init(GameCore::PlayCardNum(), this);
    // Called once by hand so that the first layout already follows the current card size; later
    // changes arrive through the listener added next.
    OnCardSizeChange(nullptr);
    MessageCenter::AddMsgListener(MessageType::MsgType_CardSizeChange, SizeChangeHandler(this));
}

std::shared_ptr<GameCore> GamePanel::MakeRulesObject() {
    const data::GameMode mode = GameCore::currentThemeType();
    if (mode != data::GameMode::YosemitePark) return core::GameCoreFactory::CreateForMode(mode);
    // The snow park is made by its own class, with snow over the whole round.
    auto rules = core::GameCoreFactory::CreateForMode(mode);
    // Snow is added only when the rules were made and there is a background to hold it.
    if (rules && uiRawImageBg) engine::Layout::Instantiate("Prefabs/SnowParticle", uiRawImageBg->gameObject());
    return rules;
}

// Without a head node or a page layout the card list is not filled, and the methods that walk it
// have nothing to do.
void GamePanel::BuildCardPage() {
    if (!cardPageArrayHead) return;
    const std::string path = "Prefabs/CardPageBoard/CardPage_" + data::GameModeName(GameCore::currentThemeType());
    engine::GameObject* page = engine::Layout::Instantiate(path, cardPageArrayHead->gameObject(), false);
    if (!page) return;
    page->Rect().SetLocalPosition({0, 0});
    cardPageBuildPos = page->GetComponent<core::CardPageBuildPos>();
    // The position of a view in this list is its card index throughout this class.
    if (core::CardPageBuildPos* builder = cardPageBuildPos.Get()) currentUsedCardList = builder->Init();
}

// The message is not read, which is why Awake can pass null. The handler re-lays the cards, the
// bar and the selector from the current setting.
void GamePanel::OnCardSizeChange(const framework::KeyValuesUpdate* message) {
    (void)message;
    if (core::CardPageBuildPos* builder = cardPageBuildPos.Get()) builder->RefenCardPos();
    if (GameTopBar* bar = gameTopBar.Get()) bar->RefenGameTopLayout();
    if (SelectPageShow* selector = selectPageShow.Get()) selector->RefenFromCardSizeMode();
}

// ---------------------------------------------------------------- first shown

void GamePanel::Start() {
    if (!roundReady_) {
        RefuseRound(core::GameCoreFactory::ClassNameOf(GameCore::currentThemeType()));
        return;
    }
    // OnEnter sets transparency and touch through this group, so one is added when the layout path
    // gave none.
    if (!canvasGroup) canvasGroup = gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    roundover = false;
    DrawBackground();
    PlaceModeBackground();
    OnEnter();
    // The cards are filled before the top bar enters its prepare state, so the bar starts on a
    // board that is already laid out.
    StateStart_Prepare();
    if (GameTopBar* bar = gameTopBar.Get()) {
        bar->clickToSummary = false;
        bar->InitDiamodInfo();
        bar->currentState = GameTopBar::FSM_State::Game_Prepare;
        bar->StateStart_Prepare();
    }
}

void GamePanel::RefuseRound(const std::string& className) {
    // Never run a round against the rules object of an earlier round: pay the stake back and
    // leave the way the player came.
    const int stake = GameCore::CostBets();
    if (stake > 0) data::RecordManager::Instance().AddChips(stake, true);
    // Cleared after the refund so that the same stake cannot be counted again later.
    GameCore::CostBets() = 0;
    engine::Log::Warning("GamePanel: the round cannot start without " + className + "; the stake of " +
                       std::to_string(stake) + " chips was paid back");
    UIManager::Instance()->Close(UIPanelType::GamePanelNomal, false);
    const PlayScreenHooks& hooks = PlayScreenHooks::Get();
    if (hooks.ReturnToOpener) hooks.ReturnToOpener();
    else framework::SomeExtend::MyInvoke(hooks.OpenLobby);
}

void GamePanel::DrawBackground() {
    if (engine::RawImage* bg = uiRawImageBg.Get())
        framework::UT_Helper::ChangeSpriteOfRawImage(bg, framework::UT_Helper::GetStageBackgroudPathHead(GameCore::currentThemeId()),
                                                     false);
}

void GamePanel::PlaceModeBackground() {
    const std::string path = "Prefabs/ModeBackground/" + data::GameModeName(GameCore::currentThemeType());
    // Resolving the path first lets a mode without its own background layout pass quietly.
    if (!uiRawImageBg || !engine::Resources::Resolve(path, {".json"})) return;
    engine::Layout::Instantiate(path, uiRawImageBg->gameObject());
}

void GamePanel::OnEnter() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    SetTouchable(true);
    framework::UT_Helper::ClearMemory();
    auto& record = data::RecordManager::Instance();
    const int played = record.PlayStageNumYet() + 1;
    // Keeps the stored count between 0 and 99: after 98 comes 99, and the next round would make
    // 100, so 0 is stored.
    record.SetPlayStageNumYet(played >= 100 ? 0 : played);
}

void GamePanel::StateStart_Prepare() {
    // The data has to exist before CardArrayFreshWithData, because the views read their cells from
    // the rules object.
    if (GameCore* rules = GameCore::Instance().get()) {
        rules->PrepareCellBoard_Mode();
        rules->CreatCardCallBallData();
    }
    CardArrayFreshWithData();
}

void GamePanel::CardArrayFreshWithData() {
    // The reader handed to the views holds the rules weakly, so it does not keep a finished round
    // alive; once the rules are gone it answers null for every cell.
    std::weak_ptr<GameCore> rules = GameCore::Instance();
    const core::CellData<core::Cell*> cellData = [rules](int card, int col, int row) -> core::Cell* {
        auto live = rules.lock();
        return live ? live->GetCellData(card, col, row) : nullptr;
    };
    // Inactive or missing views are skipped without shifting the rest: the index passed on stays
    // the position in the list, so view 3 still reads card 3.
    for (size_t i = 0; i < currentUsedCardList.size(); ++i) {
        core::LC_CardBase* view = currentUsedCardList[i].Get();
        if (view && view->gameObject()->ActiveInHierarchy())
            view->InitFreshWithData(GameCore::currentThemeId(), static_cast<int>(i), cellData);
    }
}

// ---------------------------------------------------------------- services to the top bar and the cards

core::LC_CardBase* GamePanel::GetLC_Card(int cardIndex) const {
    // Out-of-range indexes and views that no longer exist both give null, so callers need only one
    // check.
    if (cardIndex < 0 || cardIndex >= static_cast<int>(currentUsedCardList.size())) return nullptr;
    return currentUsedCardList[static_cast<size_t>(cardIndex)].Get();
}

// Returns the cards still able to play: those that have reached their bingo limit are left out,
// and without a rules object the list is empty.
std::vector<core::LC_CardBase*> GamePanel::GetCardPageInView() const {
    std::vector<core::LC_CardBase*> inView;
    const GameCore* rules = GameCore::Instance().get();
    for (int i = 0; i < GameCore::PlayCardNum(); ++i)
        if (core::LC_CardBase* card = GetLC_Card(i); card && rules && !rules->IsHitBingoCardLimit(i)) inView.push_back(card);
    return inView;
}

void GamePanel::GetCurrentPageCardIndex(int& min, int& max) const {
    min = 0;
    // This is the number of cards, one past the last index: four cards give 0 and 4. The page
    // being shown plays no part.
    max = GameCore::PlayCardNum();
}

void GamePanel::DoAutoClick() {
    // Does nothing unless the cash asset settings switch automatic clicking on.
    if (!data::RecordManager::Instance().m_kCashAsset.autoclickcell) return;
    // Missing or inactive card views are skipped, as when the cards are filled.
    for (size_t i = 0; i < currentUsedCardList.size() && static_cast<int>(i) < GameCore::PlayCardNum(); ++i) {
        core::LC_CardBase* view = currentUsedCardList[i].Get();
        if (view && view->gameObject()->ActiveInHierarchy()) view->AutoClickCell();
    }
}

void GamePanel::FlyingObjectInGameStart(engine::Vector2 startPos, std::function<void()> onOverFly) {
    for (size_t i = 0; i < currentUsedCardList.size() && static_cast<int>(i) < GameCore::PlayCardNum(); ++i) {
        core::LC_CardBase* view = currentUsedCardList[i].Get();
        if (view && view->gameObject()->ActiveInHierarchy()) view->StartFly(startPos, nullptr);
    }
    // The views get no callback of their own. The end is reported once, after a delay that grows
    // with the number of cards in play: four cards wait four times kFlyPerCardSeconds, even if
    // some views were skipped.
    framework::SchudleManger::Instance()->Schudle(
        this, [done = std::move(onOverFly)] { framework::SomeExtend::MyInvoke(done); },
        static_cast<float>(GameCore::PlayCardNum()) * kFlyPerCardSeconds);
}

void GamePanel::OnSwitchNextCardPage(int page) {
    if (!cardPageArrayHead) return;
    // Page 2 moves the head by one page height and page 3 by two; any other number goes back to
    // the first page.
    const float y = page == 2 ? kPageHeight : page == 3 ? 2 * kPageHeight : 0.0f;
    engine::Tweens::MoveAnchoredY(cardPageArrayHead.Get(), y, kPageSeconds);
}

void GamePanel::GetItemForGoose(core::LC_Cell* cell, data::ObjectType objectType) {
    (void)cell;
    const PlayScreenHooks& hooks = PlayScreenHooks::Get();
    switch (objectType) {
        case data::ObjectType::Egg: {
            // The pause is set before the egg panel opens and lifted only by onClosed, so the
            // panel behind the hook has to call it or the round stays paused.
            if (GameTopBar* bar = gameTopBar.Get()) bar->BeenPause = true;
            // Captures the reference and not the raw pointer, since the bar may be gone by the
            // time the egg panel closes.
            auto onClosed = [bar = gameTopBar] {
                if (GameTopBar* b = bar.Get()) b->BeenPause = false;
                framework::SomeExtend::MyInvoke(PlayScreenHooks::Get().OnEggFound);
            };
            if (hooks.OpenGooseEggPanel) hooks.OpenGooseEggPanel(objectType, onClosed);
            else onClosed();
            break;
        }
        case data::ObjectType::Sun: framework::SomeExtend::MyInvoke(hooks.AddSun); break;
        case data::ObjectType::Grass: framework::SomeExtend::MyInvoke(hooks.AddGrass); break;
        default: break;
    }
}

void GamePanel::SetPause() {
    // Only sets the flag; in this class the egg callback is what clears it.
    if (GameTopBar* bar = gameTopBar.Get()) bar->BeenPause = true;
}

// ---------------------------------------------------------------- end of the round

void GamePanel::DoToSummary() {
    // A second call would open the round-over panel again and schedule both steps twice. Start
    // resets the flag for a new round.
    if (roundover) return;
    roundover = true;
    GameRoundOver::OpenGameRoundOver(kRoundOverSeconds);
    auto* scheduler = framework::SchudleManger::Instance();
    scheduler->Schudle(
        this, [bar = gameTopBar] {
            if (GameTopBar* b = bar.Get()) b->CloseTopBar();
        },
        kRoundOverSeconds);
    // Both delays count from this call and not from each other. This step uses only static calls,
    // so it captures nothing from the panel.
    scheduler->Schudle(
        this, [] {
            UIManager::Instance()->Close(UIPanelType::GamePanelNomal, true);
            OpenSummary();
        },
        kSummarySeconds);
}

void GamePanel::OpenSummary() {
    UIManager::Instance()->OpenUI(UIPanelType::SummaryPanel);
}

void GamePanel::OnDestroy() {
    // A newer panel may already have registered itself as the instance; it must not be cleared by
    // the older one going away.
    if (instance.Get() == this || !instance) instance = nullptr;
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
    SetTouchable(false);
    // Runs even when Awake returned before adding the listener.
    MessageCenter::RemoveMsgListener(MessageType::MsgType_CardSizeChange, SizeChangeHandler(this));
}

// Works on raycasts alone, so pausing the panel stops touches without changing how it looks.
void GamePanel::SetTouchable(bool touchable) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(touchable);
}

void GamePanel::OnPause() {
    BasePanel::OnPause();
    SetTouchable(false);
}

void GamePanel::OnResume() {
    BasePanel::OnResume();
    SetTouchable(true);
}

// ---------------------------------------------------------------- operations no part of the game calls

void GamePanel::OnClickEndGame() {
    // The panel is popped before the lobby opens, so the pop cannot remove the lobby instead.
    UIManager::Instance()->PopPanel();
    framework::SomeExtend::MyInvoke(PlayScreenHooks::Get().OpenLobby);
}

void GamePanel::OnClickEgg() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    UIManager::Instance()->OpenUI(UIPanelType::SmashEggPanel);
}

void GamePanel::AutoClickLastCard() {
    std::vector<int> cards;
    // Indexes count from 0: at the maximum number of cards the views 4 and 5 are clicked, with
    // five cards only view 4, and with any other number none.
    if (GameCore::PlayCardNum() == GameCore::PlayCardNumMax()) cards = {4, 5};
    else if (GameCore::PlayCardNum() == 5) cards = {4};
    for (int index : cards)
        if (core::LC_CardBase* view = GetLC_Card(index); view && view->gameObject()->ActiveInHierarchy()) view->AutoClickCell();
}

// Returns the cell ids of the card that needs the fewest cells for a bingo, without saying which
// card it is. Cards at their bingo limit and cards with an empty answer are passed over.
std::vector<int> GamePanel::GetPageForEasiestBingoCell() {
    std::vector<int> kept;
    const GameCore* rules = GameCore::Instance().get();
    for (int i = 0; i < static_cast<int>(currentUsedCardList.size()); ++i) {
        if (!rules || rules->IsHitBingoCardLimit(i)) continue;
        core::LC_CardBase* view = GetLC_Card(i);
        if (!view) continue;
        const std::vector<core::Cell*> answer = view->GetCanBingoList();
        // Strictly smaller, so the earlier card wins a tie.
        if (!answer.empty() && (kept.empty() || answer.size() < kept.size())) {
            kept.clear();
            for (const core::Cell* cell : answer)
                if (cell) kept.push_back(cell->CellId);
        }
        // Three cells or fewer is good enough to stop. With answers of 5, 4, 3 and 2 cells on four
        // cards, the third card's cells are returned and the fourth is not looked at.
        if (!kept.empty() && kept.size() <= 3) break;
    }
    return kept;
}

}  // namespace screens
