// The card, cell and ball views on a real card page: the daub and its timing, bingo counting and
// the BINGO overlay, locks, forced bingos, the rocket, the card layout by count and size, the
// ball views and the developer scene driven by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/devtools/CameraTest.h"
#include "core/devtools/CardBingoTest.h"
#include "core/devtools/CardTestScene.h"
#include "core/rules/ClassicBingoType.h"
#include "core/views/BingoAnim.h"
#include "core/views/CardPageBuildPos.h"
#include "core/views/CellNumber.h"
#include "core/views/LC_Ball.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "data/RecordManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RegisterEngine.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/assets/ObjectPool.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageCenter.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/RegisterFramework.h"

namespace core {
namespace core_test {
namespace {

// Builds a canvas and, through BuildViews, a planned round with one card view per model card. The
// tests change the model through core_, tap the views in cards_ and then step the engine by hand,
// so every delay is measured in engine time and not in real time.
class CardViewsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::RegisterEngine();
        framework::RegisterFramework();
        engine::UiSystem::Install();
        framework::SoundManager::Instance()->Init();
        // A static value that a two-card page overwrites, so it is set again for each test;
        // otherwise the layout results would depend on which test ran before.
        CardPageBuildPos::startY = -50.0f;
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::CanvasScaler>();
        // Played() searches the whole history, so sounds from the setup must not be in it.
        engine::Audio::ClearHistory();
    }
    void TearDown() override {
        // A static flag, cleared here so that it cannot carry over into the next test.
        framework::Debuger::debugEnable = false;
        CoreTest::TearDown();
    }

    // A planned classic round of `cards` cards with its views bound.
    void BuildViews(int cards) {
        // The round has to exist before the page does, because the card views are bound to its
        // live cell data below.
        core_ = BuildClassicRound(cards);
        engine::GameObject* area = engine::GameObject::Create("Area", canvas_);
        page_ = engine::Layout::Instantiate("Prefabs/CardPageBoard/CardPage_Classic", area);
        ASSERT_TRUE(page_);
        builder_ = page_->GetComponent<CardPageBuildPos>();
        // Init returns the card views and RefenCardPos then places them. View i is bound to model
        // card i, an equality that ModelCell and View rely on.
        cards_ = builder_->Init();
        builder_->RefenCardPos();
        for (size_t i = 0; i < cards_.size(); ++i)
            cards_[i]->InitFreshWithData(0, static_cast<int>(i), LC_CardBase::LiveCellData());
        Engine().StepFrames(1);
    }
    // The model takes column then row, while the view lookup below takes row then column. Position
    // 13 becomes (3, 2) here and (2, 3) there.
    Cell* ModelCell(int card, int position) { return core_->GetCellData(card, position % 5, position / 5); }
    LC_Cell* View(int card, int position) { return cards_[static_cast<size_t>(card)]->GetLC_Cell(position / 5, position % 5); }
    // Sets the model flag directly, past the tap path, so no sound, reward or bingo check follows.
    // A test uses it to prepare all but the last cell of a pattern.
    void Light(int card, const std::vector<int>& positions) {
        for (int p : positions) ModelCell(card, p)->Lighten = true;
    }
    // Puts the cell's own number on the called list without drawing a ball, which is what lets a
    // later tap on that cell be accepted.
    void Call(int card, int position) { core_->calledBallList.push_back(ModelCell(card, position)->CellId); }
    // Compares the end of the clip path, so "daub" matches a path ending in "daub" but not one
    // ending in "daub_wrong". The length test comes first because the subtraction would wrap round
    // on a clip shorter than the text.
    static bool Played(const std::string& clip) {
        for (const auto& play : engine::Audio::History())
            if (play.clip.size() >= clip.size() && play.clip.compare(play.clip.size() - clip.size(), clip.size(), clip) == 0)
                return true;
        return false;
    }
    // Null both when the card has no holder and when no overlay is showing, so a test can use it
    // to check that an overlay has gone.
    BingoAnim* Overlay(int card) {
        engine::RectTransform* holder = cards_[static_cast<size_t>(card)]->_addBingoAnimTo;
        return holder ? holder->gameObject()->GetComponentInChildren<BingoAnim>() : nullptr;
    }

    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* page_ = nullptr;
    CardPageBuildPos* builder_ = nullptr;
    std::shared_ptr<GameCore> core_;
    std::vector<engine::Ref<LC_CardBase>> cards_;
};

TEST_F(CardViewsTest, CalledCellRewardsAtHalfStepAndChecksBingoAtTheEnd) {
    BuildViews(1);
    // Positions 1 to 4 are lit beforehand, so the tap on position 0 completes "col0" and nothing
    // else.
    Light(0, {1, 2, 3, 4});
    Call(0, 0);
    const int expBefore = core_->gameGotItem->GotExp;
    const int daubsBefore = data::RecordManager::Instance().m_kCashAsset.Today_DaubTiles;

    View(0, 0)->OnClick();
    EXPECT_TRUE(ModelCell(0, 0)->Lighten);
    EXPECT_TRUE(Played("daub"));
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Today_DaubTiles, daubsBefore + 1);
    // The steps add up to 0.03, 0.07, 0.25 and 0.33 s after the tap. The reward has to fall
    // between the first two and the bingo check between the last two; a change to the tween's
    // length moves these limits.
    Engine().Step(0.03);
    EXPECT_EQ(core_->gameGotItem->GotExp, expBefore) << "the reward waits for the first step of the tween";
    Engine().Step(0.04);
    EXPECT_EQ(core_->gameGotItem->GotExp, expBefore + 1);
    EXPECT_FALSE(View(0, 0)->m_numberText->gameObject()->ActiveSelf());
    Engine().Step(0.18);
    EXPECT_EQ(core_->GetBingoCount(0), 0) << "the bingo check waits for the end of the tween";
    Engine().Step(0.08);
    EXPECT_EQ(core_->GetBingoCount(0), 1);
    // Position 2 was not tapped: the bingo mark appears on the other cells of the completed line
    // too.
    EXPECT_TRUE(View(0, 2)->m_bingo->gameObject()->ActiveSelf());
}

TEST_F(CardViewsTest, RefusedTapsGiveOnlyTheWrongDaubFeedback) {
    BuildViews(1);
    const int expBefore = core_->gameGotItem->GotExp;
    View(0, 0)->OnClick();   // not called
    View(0, 12)->OnClick();  // the lit centre
    // The number of this cell is called as well, so the ban alone can be the reason for the
    // refusal.
    ModelCell(0, 6)->banSelectInMode = true;
    Call(0, 6);
    View(0, 6)->OnClick();   // banned by the mode
    // Longer than the whole daub tween, so a reward that was merely delayed would have arrived by
    // now.
    Engine().StepSeconds(0.5);
    EXPECT_TRUE(Played("daub_wrong"));
    EXPECT_FALSE(Played("Audio/daub"));
    EXPECT_FALSE(ModelCell(0, 0)->Lighten);
    EXPECT_FALSE(ModelCell(0, 6)->Lighten);
    EXPECT_EQ(core_->gameGotItem->GotExp, expBefore);
}

TEST_F(CardViewsTest, OneDaubCompletingTwoPatternsCountsTwoAndShowsOneOverlay) {
    BuildViews(1);
    Light(0, {1, 2, 3, 4, 5, 10, 15, 20});  // row 0 and column 0 but their shared corner
    Call(0, 0);
    View(0, 0)->OnClick();
    // Just past the end of the tween, where the bingo check runs. Both patterns are found in that
    // one check, hence a count of two with a single overlay.
    Engine().StepSeconds(0.32);
    EXPECT_EQ(core_->GetBingoCount(0), 2);
    EXPECT_TRUE(Played("bingo2"));
    BingoAnim* overlay = Overlay(0);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->PlayMode(), BingoAnim::BingoAnimPlayMode::autoHide);
    // Bingo1 marks the second bingo. It starts hidden and is looked at again 0.1 + 0.22 = 0.32 s
    // later, just after its 0.3 s delay.
    engine::GameObject* marker = overlay->gameObject()->Find("Content/Bingo1");
    EXPECT_FALSE(marker->ActiveSelf());
    Engine().StepSeconds(0.1);
    auto* word = overlay->gameObject()->Find("Normal")->GetComponent<engine::Image>();
    EXPECT_TRUE(word->gameObject()->ActiveInHierarchy()) << "the BINGO word shows";
    EXPECT_GT(word->GetColor().a, 0.5f);
    Engine().StepSeconds(0.22);
    EXPECT_TRUE(marker->ActiveSelf()) << "the second-bingo marker shows 0.3 s in";
    EXPECT_FALSE(overlay->gameObject()->Find("Content/Bingo2")->ActiveSelf());
    Engine().StepSeconds(1.5);
    EXPECT_FALSE(Overlay(0)) << "an autoHide overlay goes when its animation ends";
    // Two bingos are below the limit of four, so the card stays open.
    EXPECT_FALSE(cards_[0]->_lockBingoLimit->gameObject()->ActiveSelf());
}

TEST_F(CardViewsTest, PatternsBeyondTheLimitLockTheCardAndKeepTheOverlay) {
    BuildViews(1);
    // Brings the count to three without daubing anything. The tap then completes two patterns: the
    // first makes four, which is the limit, and the second has no room left.
    for (int i = 0; i < 3; ++i) core_->CheckHitBingoLimit(0, false, true);
    Light(0, {1, 2, 3, 4, 5, 10, 15, 20});
    Call(0, 0);
    View(0, 0)->OnClick();
    Engine().StepSeconds(0.32);
    EXPECT_EQ(core_->GetBingoCount(0), 4) << "the second pattern is not counted";
    EXPECT_TRUE(cards_[0]->_lockBingoLimit->gameObject()->ActiveSelf());
    ASSERT_TRUE(Overlay(0));
    // On a card at its limit the overlay stops on its last frame instead of hiding itself, so it
    // is still there two seconds later.
    EXPECT_EQ(Overlay(0)->PlayMode(), BingoAnim::BingoAnimPlayMode::justStop);
    // The round may not be cut short while the last overlay is still playing, although the card
    // itself can take no more bingos.
    EXPECT_FALSE(core_->CanShortQuickGame());
    Engine().StepSeconds(2.0);
    EXPECT_TRUE(Overlay(0)) << "the last overlay stays on a locked card";
    EXPECT_TRUE(Overlay(0)->gameObject()->Find("Content/Bingo3")->ActiveSelf());
    EXPECT_TRUE(core_->CanShortQuickGame()) << "the card is finished once its overlay has played";

    // A locked card refuses taps and auto-daub.
    Call(0, 24);
    // Position 24 has been called and is not lit, so only the lock can keep both the auto-daub and
    // the tap from lighting it.
    cards_[0]->AutoClickCell();
    View(0, 24)->OnClick();
    EXPECT_FALSE(ModelCell(0, 24)->Lighten);
}

TEST_F(CardViewsTest, DirectBingoItemCountsOneBingoWithoutAPattern) {
    BuildViews(1);
    ModelCell(0, 0)->ObjType = data::ObjectType::DirectBingo;
    // The item was put into the model after the views were bound, so the view has to be refreshed
    // before it shows the object.
    cards_[0]->FreshObjectStatus(0, 0);
    EXPECT_TRUE(View(0, 0)->m_object->gameObject()->ActiveSelf());
    Call(0, 0);
    View(0, 0)->OnClick();
    // At 0.1 s the half-step reward has been given but the check at the end of the tween has not
    // run, so this bingo comes from the item and not from a pattern.
    Engine().StepSeconds(0.1);
    EXPECT_EQ(core_->GetBingoCount(0), 1);
    // Only the tapped corner and the centre are lit, which completes no pattern.
    EXPECT_EQ(CompletePatterns(core_->cardDataList[0]), 0);
    Engine().StepSeconds(0.3);
    EXPECT_EQ(core_->GetBingoCount(0), 1) << "the daub's own check finds no new pattern";
}

TEST_F(CardViewsTest, RocketForceDaubsOnePatternThreeTenthsApartSkippingTheLitCentre) {
    BuildViews(1);
    // The first two lines are done, so the pattern that adds exactly one more is the third,
    // which runs through the lit centre.
    Light(0, ClassicBingoType::GetClassicBingoCellIndex("col0"));
    Light(0, ClassicBingoType::GetClassicBingoCellIndex("col1"));
    (*core_->cardBingoPosRecor)[0] = {"col0", "col1"};
    // The two finished lines are entered in the record above as already counted, so they add
    // nothing and the final count is one and not three.
    cards_[0]->ForceClickCellToRandBingo();
    const std::vector<int> positions = ClassicBingoType::GetClassicBingoCellIndex("col2");
    ASSERT_NE(std::find(positions.begin(), positions.end(), 12), positions.end());
    // The order is 14, 13, 12, 11, 10. The first cell is daubed at once and the others at 0.3,
    // 0.6, 0.9 and 1.2 s. The centre gives no reward but still takes its turn, so 11 comes at 0.9
    // s and not at 0.6 s.
    for (size_t k = 0; k < positions.size(); ++k) {
        if (k > 0) {
            // The centre was lit from the start, so it cannot be checked for being dark
            // beforehand.
            if (positions[k] != 12) {
                EXPECT_FALSE(ModelCell(0, positions[k])->Lighten) << "cell " << positions[k] << " too early";
            }
            Engine().Step(0.3);
        }
        EXPECT_TRUE(ModelCell(0, positions[k])->Lighten) << "cell " << positions[k];
        EXPECT_EQ(View(0, positions[k])->OnceGetReward(), positions[k] != 12) << "cell " << positions[k];
    }
    // The last daub needs its own tween to finish before its bingo check counts the pattern.
    Engine().StepSeconds(0.35);
    EXPECT_EQ(core_->GetBingoCount(0), 1);
}

TEST_F(CardViewsTest, CardsArePlacedAndScaledByCountAndSize) {
    const float h = 540.0f;
    struct Case {
        int cards;
        bool big;
        std::vector<engine::Vector2> positions;
        float scale;
    };
    // For h = 540 this is about 0.6862, which gives a scale of about 0.6643 for four cards and
    // 0.5881 for six small ones.
    const float v = h * -0.00085714285f + 1.1491f;
    // The order matters. The two-card case comes first and is expected at the y of -50 that SetUp
    // left in startY; building it changes startY to -20, so a later two-card case would be placed
    // differently. With a single card the size setting makes no difference.
    const std::vector<Case> cases = {
        {2, false, {{-255, -50}, {255, -50}}, 0.9f},
        {4, false, {{-255, 185}, {255, 185}, {-255, -185}, {255, -185}}, v * 0.968f},
        {6, false, {{-295, 185}, {0, 185}, {295, 185}, {-295, -185}, {0, -185}, {295, -185}}, v * 0.857f},
        {6, true, {{-300, -20}, {300, -20}, {-300, -1020}, {300, -1020}, {-300, -2020}, {300, -2020}}, 1.0f},
        {1, false, {{0, -20}}, 1.0f},
        {1, true, {{0, -20}}, 1.0f},
    };
    for (const Case& c : cases) {
        // The size is set before the page is built, so that the layout is made with it.
        data::RecordManager::Instance().SetCardSizeMode(c.big);
        BuildViews(c.cards);
        ASSERT_EQ(cards_.size(), c.positions.size());
        for (size_t i = 0; i < cards_.size(); ++i) {
            const engine::RectTransform& rect = cards_[i]->transform();
            EXPECT_NEAR(rect.LocalPosition().x, c.positions[i].x, 0.01f) << c.cards << " cards, card " << i;
            EXPECT_NEAR(rect.LocalPosition().y, c.positions[i].y, 0.01f) << c.cards << " cards, card " << i;
            EXPECT_NEAR(rect.LocalScale().x, c.scale, 1e-4f) << c.cards << " cards, card " << i;
        }
        EXPECT_EQ(page_->Parent()->Rect().LocalPosition().x, -15.0f);
        // Destroying the parent area removes the page with it at once, so the next case does not
        // build beside old cards. page_ is cleared because it would otherwise point to a destroyed
        // object.
        engine::Object::DestroyImmediate(page_->Parent());
        page_ = nullptr;
    }
    // The first page that built two cards gives its template's y to the two-card rows that follow.
    EXPECT_EQ(CardPageBuildPos::startY, -20.0f);
}

TEST_F(CardViewsTest, BallsShowTheirColumnAndPooledBallsKeepOnlyTheirTapCallback) {
    // Both ends of each group of fifteen are listed, since a wrong comparison shows there first:
    // 15 is still B and 16 is already I. Zero and negative numbers fall into B.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "ball_b"}, {-3, "ball_b"}, {15, "ball_b"}, {16, "ball_i"}, {30, "ball_i"}, {31, "ball_n"},
        {45, "ball_n"}, {46, "ball_g"}, {60, "ball_g"}, {61, "ball_o"}, {75, "ball_o"}};
    for (const auto& [number, sprite] : cases) EXPECT_EQ(LC_Ball::SpriteOfNumber(number), "Dynamic/Ball/" + sprite) << number;

    framework::ObjectPool* pool = framework::ObjectPool::Instance();
    engine::GameObject* first = pool->Spawn("Ball");
    ASSERT_TRUE(first);
    LC_Ball* ball = first->GetComponent<LC_Ball>();
    int taps = 0;
    ball->FillWithExtraData([&taps] { ++taps; });
    EXPECT_EQ(ball->m_uiImage->Sprite(), LC_Ball::kExtraSprite);
    EXPECT_EQ(ball->m_uiText->GetText(), "");
    // The same object comes back from the pool, so whatever a fill does not reset stays from its
    // earlier use. The lines below pin which state that is: the position index goes back to 0, the
    // callback remains.
    pool->Unspawn(first);
    engine::GameObject* again = pool->Spawn("Ball");
    EXPECT_EQ(again, first) << "the pool hands the free copy out again";
    ball->SetPositionIndex(3);
    ball->FillWithData(0, true);
    EXPECT_EQ(ball->PositionIndex(), 0);
    EXPECT_EQ(ball->m_uiText->GetText(), "0");
    EXPECT_EQ(ball->m_uiImage->Sprite(), "Dynamic/Ball/ball_b");
    ball->OnClick();
    EXPECT_EQ(taps, 1) << "a plain fill keeps the extra-ball callback";

    const std::vector<std::pair<int, engine::Color>> colours = {
        {15, {1, 0, 0, 1}}, {16, {1, 0.921569f, 0.0156863f, 1}}, {45, {0, 1, 0, 1}}, {60, {0, 0, 1, 1}}, {61, {1, 0, 1, 1}}};
    engine::GameObject* board = engine::Layout::Instantiate("Prefabs/CellNumber", canvas_);
    CellNumber* cell = board->GetComponent<CellNumber>();
    // One cell object serves all numbers, so SetLighten(false) also has to undo the colour left by
    // the number before it. The lit colour follows the same groups of fifteen as the balls.
    for (const auto& [number, colour] : colours) {
        cell->SetNumber(number);
        cell->SetLighten(false);
        EXPECT_EQ(cell->uiTextNumber->GetColor().b, 1.0f);
        cell->SetLighten(true);
        EXPECT_EQ(cell->uiTextNumber->GetText(), std::to_string(number));
        EXPECT_EQ(cell->uiTextNumber->GetColor().r, colour.r) << number;
        EXPECT_EQ(cell->uiTextNumber->GetColor().g, colour.g) << number;
        EXPECT_EQ(cell->uiTextNumber->GetColor().b, colour.b) << number;
    }
}

TEST_F(CardViewsTest, PlannerPanelFieldsButtonsRunsAndStatistics) {
    engine::GameObject* go = engine::Layout::Instantiate("Prefabs/DevTools/CardBingoTest", canvas_);
    ASSERT_TRUE(go);
    CardBingoTest* panel = go->GetComponent<CardBingoTest>();
    ASSERT_TRUE(panel);
    Engine().StepFrames(1);
    EXPECT_FALSE(panel->_backGround->gameObject()->ActiveSelf()) << "no lobby: the panel hides itself";
    EXPECT_FALSE(panel->_setBgBtn->gameObject()->ActiveSelf());

    // The panel has already hidden itself, so besides a provider that answers true it needs to be
    // switched on by hand; the next frame then refreshes its labels.
    CardBingoTest::SetHostScreenProvider([] { return true; });
    panel->_backGround->gameObject()->SetActive(true);
    Engine().StepFrames(1);
    EXPECT_EQ(panel->_stageInputField->GetText(), "0");
    EXPECT_EQ(panel->_cardInputField->GetText(), "6");
    EXPECT_EQ(panel->_roundInputField->GetText(), "10");
    EXPECT_EQ(panel->_setBgBtnText->GetText(), "Close");

    // Plus stops at 21, and text that is not a number counts as 0, so "x" becomes "1".
    const std::vector<std::pair<std::string, std::string>> plus = {{"20", "21"}, {"21", "21"}, {"7", "8"}, {"x", "1"}};
    for (const auto& [before, after] : plus) {
        panel->_stageInputField->SetText(before);
        panel->OnAddPBtnClick();
        EXPECT_EQ(panel->_stageInputField->GetText(), after) << before;
    }
    panel->_stageInputField->SetText("0");
    // Minus stops at 0, so the stage cannot go negative.
    panel->OnRedueBtnClick();
    EXPECT_EQ(panel->_stageInputField->GetText(), "0");
    Engine().StepFrames(1);
    EXPECT_EQ(panel->_stageTypeTexdt->GetText(), "Classic");

    panel->_roundInputField->SetText("3");
    Engine().StepFrames(1);
    EXPECT_TRUE(panel->_startButton->Interactable());
    panel->OnStartButtonClick();
    // The button only announces the run. The simulation happens during the stepping below, which
    // lets the panel show "Running..." and disable the button first.
    EXPECT_EQ(panel->_resultInfo->GetText(), "Running...");
    Engine().StepFrames(1);
    EXPECT_FALSE(panel->_startButton->Interactable()) << "one run at a time";
    Engine().StepSeconds(1.1);
    EXPECT_NE(panel->_resultInfo->GetText().find("-------测试回合结束-------"), std::string::npos);
    EXPECT_FALSE(panel->inRun);

    // The label changes during the send itself; no frame is stepped before it is read.
    framework::MessageCenter::SendMessage(framework::MessageType::DebugRate,
                                          framework::KeyValuesUpdate("", std::string("Classic 6")));
    EXPECT_EQ(panel->_lifeRate->GetText(), "Classic 6");
    panel->OnSetBgBtnClick();
    Engine().StepFrames(1);
    EXPECT_EQ(panel->_setBgBtnText->GetText(), "Open");
}

TEST_F(CardViewsTest, CameraKeepsTheReferenceWidthOnNarrowScreens) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.0f);
    auto* fit = go->AddComponent<CameraTest>();
    Engine().StepFrames(1);
    fit->FitTo({2000, 1000});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f) << "2:1 is wider than the reference";
    fit->FitTo({1600, 1200});
    // The reference ratio is 1334 / 750, about 1.779, and the screen's is 1.333. The size grows by
    // the quotient of the two, from 5 to about 6.67, which keeps the visible width the same.
    EXPECT_NEAR(camera->OrthographicSize(), 5.0f * (1334.0f / 750.0f) / (4.0f / 3.0f), 1e-4f);
    // A size set by hand shows whether a refit happens: the same screen again has to leave 9
    // alone.
    camera->SetOrthographicSize(9.0f);
    fit->FitTo({1600, 1200});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9.0f) << "an unchanged screen is not refitted";
}

TEST_F(CardViewsTest, DeveloperSceneRoundDaubedByTapsCountsWhatTheCardsShow) {
    // The scene is tapped by path and by screen point, so the fixture's own canvas is removed
    // first. canvas_ points to a destroyed object from here on and must not be used.
    engine::Object::DestroyImmediate(canvas_);
    CardTestScene::Options options;
    options.cards = 4;
    options.buildAtStart = true;
    CardTestScene* scene = CardTestScene::Create(options);
    ASSERT_TRUE(scene);
    Engine().StepFrames(2);
    ASSERT_EQ(scene->Cards().size(), 4u);
    // The scene has published its round as the current instance, so model and views can be
    // compared without a handle from the scene.
    std::shared_ptr<GameCore> core = GameCore::Instance;
    ASSERT_TRUE(core);
    // The player folds the panel away to reach every card.
    ASSERT_TRUE(engine::UiTestDriver::Tap("CardTestScene/CardBingoTest/SetBgBtn"));
    EXPECT_FALSE(scene->Panel()->_backGround->gameObject()->ActiveSelf());

    int taps = 0;
    // Each pass taps what can be tapped and then steps six frames. Once no balls are left the loop
    // runs on to the next multiple of 60, so the numbers called last are daubed too. The 2000
    // passes are a ceiling that ends the test if the balls never run out.
    for (int guard = 0; guard < 2000 && (core->HatchBallLeftNum() > 0 || guard % 60 != 0); ++guard) {
        for (size_t c = 0; c < scene->Cards().size(); ++c)
            for (int p = 0; p < 25; ++p) {
                Cell* cell = core->GetCellData(static_cast<int>(c), p % 5, p / 5);
                // Taps only cells that a tap should light: not yet lit, number called, card below
                // its limit. That is why the expectation after the tap can be unconditional.
                if (cell->Lighten || !core->IsCalledBall(cell->CellId) || core->IsHitBingoCardLimit(static_cast<int>(c))) continue;
                LC_Cell* view = scene->Cards()[c]->GetLC_Cell(p / 5, p % 5);
                // Goes through the UI hit test at the middle of the cell, so an object covering
                // the card would make the check below fail.
                engine::UiTestDriver::TapAt(engine::UiTestDriver::CentreOf(*view->gameObject()));
                ++taps;
                EXPECT_TRUE(cell->Lighten) << "card " << c << " cell " << p;
            }
        Engine().StepFrames(6);
        if (core->HatchBallLeftNum() == 0 && guard > 60 * 32) break;
    }
    // Lets the last daub tweens end, since a bingo is counted only then.
    Engine().StepSeconds(1.0);
    EXPECT_GT(taps, 0);
    EXPECT_EQ(scene->BallsCalled(), static_cast<int>(core->calledBallList.size()));
    // The count is compared with the patterns really complete on the model, cut at four because
    // patterns beyond the limit are not counted.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(core->GetBingoCount(c), std::min(4, CompletePatterns(core->cardDataList[static_cast<size_t>(c)])))
            << "card " << c;
}

}  // namespace
}  // namespace core_test
}  // namespace core
