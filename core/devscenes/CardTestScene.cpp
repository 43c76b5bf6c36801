/*
 * Turns the text of the scene option into a running round: the options are checked first, then a
 * scene is registered whose build starts the managers and the UI and creates the root object with
 * the panel. The start of the scene and the panel's card-building event both end in
 * BuildLiveRound, which clears the round before it, plans cards and balls, shows the page and arms
 * a timer. Update counts that timer down and calls one ball at a time until the rules object has
 * none left.
 */
#include "core/devscenes/CardTestScene.h"

#include <string>

#include "core/devtools/CardBingoTest.h"
#include "core/rules/GameCore.h"
#include "core/views/CardPageBuildPos.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/ObjectPool.h"
#include "framework/managers/Debuger.h"
#include "framework/startup/AppStart.h"

namespace core {

namespace {
constexpr const char* kSceneLayout = "Prefabs/DevTools/CardTestScene";
constexpr const char* kPanelLayout = "Prefabs/DevTools/CardBingoTest";
constexpr const char* kPageLayout = "Prefabs/CardPageBoard/CardPage_Classic";
}  // namespace

// The managers start at once, without the loading screen and the lobby that follow them in the
// game.
bool CardTestScene::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    // Nothing is registered for a text that fails to parse. The build function takes its own copy
    // of the options because they are local to this call.
    Options options;
    if (!ParseOptions(scene, options, error)) return false;
    engine.RegisterScene("CardTest", [options] {
        framework::AppStart::StartManagersNow();
        engine::UiSystem::Install();
        Create(options);
    });
    engine.LoadScene("CardTest");
    return true;
}

bool CardTestScene::ParseOptions(const std::string& scene, Options& options, std::string& error) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t colon; (colon = scene.find(':', from)) != std::string::npos; from = colon + 1)
        parts.push_back(scene.substr(from, colon - from));
    // The part after the last colon is added outside the loop, so there is at least one part and
    // front() is valid even for an empty text. "card-test:" gives an empty second part, which the
    // card-count check refuses.
    parts.push_back(scene.substr(from));
    if (parts.front() != "card-test" || parts.size() > 4) {
        error = "unknown scene " + scene + " (known: card-test[:CARDS[:small|big[:auto]]])";
        return false;
    }
    // The defaults are set before the parts are read, so parts left out keep them. A refusal
    // further down can leave some options already changed.
    options = Options{};
    if (parts.size() >= 2) {
        const std::string& cards = parts[1];
        if (cards != "1" && cards != "2" && cards != "4" && cards != "6") {
            error = "card-test: the card count is 1, 2, 4 or 6, not " + cards;
            return false;
        }
        // The check above leaves one digit only, so '4' - '0' gives 4.
        options.cards = cards[0] - '0';
        options.buildAtStart = true;
    }
    if (parts.size() >= 3) {
        if (parts[2] != "small" && parts[2] != "big") {
            error = "card-test: the card size is small or big, not " + parts[2];
            return false;
        }
        options.setCardSize = true;
        options.bigCards = parts[2] == "big";
    }
    if (parts.size() == 4) {
        if (parts[3] != "auto") {
            error = "card-test: the last option is auto, not " + parts[3];
            return false;
        }
        options.autoDaub = true;
    }
    return true;
}

CardTestScene* CardTestScene::Create(const Options& options) {
    engine::GameObject* root = engine::Layout::Instantiate(kSceneLayout, nullptr);
    if (!root) {
        framework::Debuger::LogError(std::string("The developer scene layout ") + kSceneLayout + " is missing");
        return nullptr;
    }
    // Start reads options_, so they are stored here right after the component is added. The child
    // objects may be absent from the layout; the code that uses them tests for that.
    auto* scene = root->AddComponent<CardTestScene>();
    scene->options_ = options;
    scene->cardArea_ = root->Find("CardArea");
    scene->ballColumn_ = root->Find("BallColumn/Balls");
    if (engine::GameObject* count = root->Find("BallColumn/Count")) scene->ballCount_ = count->GetComponent<engine::Text>();

    // The scene stands in for the lobby that hosts the panel in the game.
    CardBingoTest::SetHostScreenProvider([] { return true; });
    if (engine::GameObject* panel = engine::Layout::Instantiate(kPanelLayout, root)) {
        scene->panel_ = panel->GetComponent<CardBingoTest>();
        if (CardBingoTest* test = scene->panel_.Get()) {
            // The panel fills this field with its own default when it wakes, so the asked count is
            // written over it. BuildLiveRound reads the field, which is how the option reaches the
            // round.
            if (test->_cardInputField) test->_cardInputField->SetTextWithoutNotify(std::to_string(options.cards));
            test->onCardsBuilt.Add(engine::Delegate<void()>::Bind(scene, &CardTestScene::OnCardsBuilt));
        }
    }
    return scene;
}

// Without a provider the panel goes back to looking for the lobby object.
void CardTestScene::OnDestroy() { CardBingoTest::SetHostScreenProvider(nullptr); }

void CardTestScene::Start() {
    if (!options_.buildAtStart) return;
    // The size setting is changed before the build and written only when it differs.
    if (options_.setCardSize && options_.bigCards != data::RecordManager::Instance().CardSizeMode())
        data::RecordManager::Instance().SetCardSizeMode(options_.bigCards);
    BuildLiveRound();
}

void CardTestScene::OnCardsBuilt() { BuildLiveRound(); }

// Takes the shown round away. The page is destroyed at once, so the old one is gone before a new
// one is made under the same area, while the balls go back to the pool for reuse. calling_ ends
// false, so no ball is called until a build completes.
void CardTestScene::ClearRound() {
    if (engine::GameObject* page = page_.Get()) engine::Object::DestroyImmediate(page);
    page_.Reset();
    cards_.clear();
    framework::ObjectPool* pool = framework::ObjectPool::Instance();
    for (const auto& ball : balls_)
        if (LC_Ball* b = ball.Get(); b && pool) pool->Unspawn(b->gameObject());
    balls_.clear();
    ballsCalled_ = 0;
    calling_ = false;
}

void CardTestScene::BuildLiveRound() {
    ClearRound();
    CardBingoTest* panel = panel_.Get();
    // A stage text that is no integer counts as stage 0; a card text that is none falls back to
    // the count from the options.
    const int stage = panel ? CardBingoTest::FieldInteger(panel->_stageInputField).value_or(0) : 0;
    int cards = panel ? CardBingoTest::FieldInteger(panel->_cardInputField).value_or(options_.cards) : options_.cards;
    if (cards < 1 || cards > GameCore::PlayCardNumMax()) {
        framework::Debuger::LogError("card-test: " + std::to_string(cards) + " cards cannot be shown; showing " +
                                     std::to_string(GameCore::PlayCardNumMax()));
        cards = cards < 1 ? 1 : GameCore::PlayCardNumMax();
    }
    // The reset comes before the settings, and the settings before GetGameCore, which picks the
    // rules class from currentThemeType.
    GameCore::ResetStaticData();
    GameCore::PlayCardNum() = cards;
    // The views shown here are the classic ones; the mode of the stage field only drives the
    // planner test.
    GameCore::currentThemeType() = data::GameMode::Classic;
    GameCore::currentThemeId() = stage;
    std::shared_ptr<GameCore> core = CardBingoTest::GetGameCore(GameCore::currentThemeType());
    if (!core) return;
    core->PrepareCellBoard_Mode();
    core->CreatCardCallBallData();

    engine::GameObject* area = cardArea_.Get();
    engine::GameObject* page = area ? engine::Layout::Instantiate(kPageLayout, area) : nullptr;
    CardPageBuildPos* builder = page ? page->GetComponent<CardPageBuildPos>() : nullptr;
    // Without a page the round stays planned but unshown, and calling_ is still false from
    // ClearRound.
    if (!builder) return;
    page_ = page;
    cards_ = builder->Init();
    builder->RefenCardPos();
    // The position in cards_ is also the card index under which a view reads its cells. Cards that
    // are inactive after the placing are not filled.
    for (size_t i = 0; i < cards_.size(); ++i)
        if (LC_CardBase* card = cards_[i].Get(); card && card->gameObject()->ActiveInHierarchy())
            card->InitFreshWithData(GameCore::currentThemeId(), static_cast<int>(i), LC_CardBase::LiveCellData());
    const engine::Vector2 flyFrom = ballColumn_ ? ballColumn_->Rect().Position() : engine::Vector2{};
    for (const auto& ref : cards_)
        if (LC_CardBase* card = ref.Get()) card->StartFly(flyFrom, {});
    // The first ball waits 0.2 seconds per card: 1.2 seconds for six cards.
    untilNextBall_ = static_cast<float>(cards) * 0.2f;
    calling_ = true;
    if (ballCount_) ballCount_->SetText("0 / " + std::to_string(core->HatchBallLeftNum()));
}

void CardTestScene::Update() {
    if (!calling_) return;
    untilNextBall_ -= engine::Time::DeltaTime();
    if (untilNextBall_ > 0.0f) return;
    // Adding the interval instead of setting it keeps the overshoot: at -0.03 the next wait is
    // 0.97 seconds, so the rhythm does not drift. After a long frame the balls catch up one per
    // frame.
    untilNextBall_ += kBallInterval;
    CallNextBall();
}

void CardTestScene::CallNextBall() {
    GameCore* core = GameCore::Instance().get();
    if (!core || core->HatchBallLeftNum() <= 0) {
        calling_ = false;
        return;
    }
    const int number = core->HatchBallData();
    // A draw without a number is neither counted nor shown, and the next try comes after the usual
    // interval.
    if (number <= 0) return;
    ++ballsCalled_;
    ShowBall(number);
    // The total is rebuilt from called plus left: 3 called with 27 left shows "3 / 30".
    if (ballCount_) ballCount_->SetText(std::to_string(ballsCalled_) + " / " + std::to_string(ballsCalled_ + core->HatchBallLeftNum()));
    if (options_.autoDaub)
        for (const auto& ref : cards_)
            if (LC_CardBase* card = ref.Get()) card->AutoClickCell();
}

// Puts a pooled ball at the head of the column. Without a pool, a column or a ball component the
// number stays called and counted, only not shown.
void CardTestScene::ShowBall(int number) {
    framework::ObjectPool* pool = framework::ObjectPool::Instance();
    engine::GameObject* column = ballColumn_.Get();
    engine::GameObject* go = pool && column ? pool->Spawn("Ball") : nullptr;
    LC_Ball* ball = go ? go->GetComponent<LC_Ball>() : nullptr;
    if (!ball) return;
    go->SetParent(column, false);
    ball->FillWithData(number, true);
    ball->PlayDropAnim();
    balls_.emplace_front(ball);
    // The newest ball is at the front, so the one beyond the seventh is taken from the back and
    // returned to the pool.
    while (balls_.size() > kShownBalls) {
        if (LC_Ball* old = balls_.back().Get()) pool->Unspawn(old->gameObject());
        balls_.pop_back();
    }
    for (size_t i = 0; i < balls_.size(); ++i)
        if (LC_Ball* b = balls_[i].Get()) {
            b->SetPositionIndex(static_cast<int>(i));
            // Index 0 sits at height 250 and each older ball 84 lower, so the seventh is at -254.
            b->transform().SetLocalPosition({0.0f, 250.0f - 84.0f * static_cast<float>(i)});
        }
    // The newest ball is drawn above the others.
    go->SetAsLastSibling();
}

}  // namespace core
