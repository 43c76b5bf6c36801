// The goose screens driven as a player would, in the developer scene "goose-test" after the
// game's own start-up: the found-item popup, the care actions of every stage with their
// automatic close, freezing and rescue, the gold-egg exchange and the open rule. With
// QUINDLE_SCREENSHOTS set to a folder, the screens are also saved there as pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/RegisterCore.h"
#include "data/RecordManager.h"
#include "data/RegisterData.h"
#include "engine/RegisterEngine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/RegisterFramework.h"
#include "goose/GooseEggPanel.h"
#include "goose/GooseTestScene.h"
#include "goose/HatchFeedPanel.h"
#include "goose/RegisterGoose.h"
#include "services/AdsSuperManager.h"
#include "services/InAppPurchManager.h"
#include "services/RegisterServices.h"
#include "tests/goose/GooseTestSupport.h"

using namespace goose;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::UiTestDriver;
using framework::DateTime;

namespace goose_test {
namespace {

const std::string kPanel = "Canvas/UIRoot/HatchFeedPanel";
const std::string kEgg = kPanel + "/Content/HatchEggContent";
const std::string kGosling = kPanel + "/Content/HatchGoslingContent";
const std::string kGeese = kPanel + "/Content/GeeseContent";
const std::string kPopup = "Canvas/UIRoot/GooseEggPanel";

class GooseScreens : public GooseTest {
protected:
    void SetUp() override {
        GooseTest::SetUp();
        SetNow(2026, 3, 10, 15);
        FollowEngineClock();
        RegisterAll();
    }
    // The layers this suite links, as the game registers them.
    void RegisterAll() {
        engine::RegisterEngine();
        framework::RegisterFramework();
        data::RegisterData();
        core::RegisterCore();
        services::RegisterServices();
        RegisterGoose();
    }
    // A new run of the game on a fresh data folder.
    void Restart() {
        ResetServices();
        engine_.reset();
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        engine_ = std::make_unique<engine::Engine>(MakeOptions());
        RegisterAll();
        SetNow(2026, 3, 10, 15);
        FollowEngineClock();
    }
    void ResetServices() {
        services::AdsSuperManager::ResetForTest();
        services::InAppPurchManager::ResetForTest();
        HatchFeedPanel::ResetForTest();
        framework::MessageCenter::RemoveAllMsgListener();
    }
    void TearDown() override {
        ResetServices();
        engine_.reset();
        GooseTest::TearDown();
    }

    // A stored goose whose last completed day and rescue lie `daysSinceEat` and
    // `daysSinceRescue` goose days back.
    static Goose StoredGoose(GooseLifeType stage, int days, int count, int daysSinceEat = 1, int daysSinceRescue = 1) {
        Goose goose;
        goose.gooseLifeType = stage;
        goose.lifecycleDayAmount = days;
        goose.dayHatchCount = count;
        const DateTime today = Date(2026, 3, 10);
        goose.lastEatDateTime = today.AddDays(-daysSinceEat);
        goose.unfreezeDateTime = today.AddDays(-daysSinceRescue);
        goose.lastCheckDayHatchCount = today;
        return goose;
    }
    // Starts the developer scene as the game starts; with a goose the hatch screen opens.
    void StartScene(const std::optional<Goose>& goose, int sun = 0, int grass = 0, int goldEggs = 0) {
        if (goose) PlayerPrefs::SetString("goose", goose->ToJson());
        PlayerPrefs::SetInt("sunamountkey", sun);
        PlayerPrefs::SetInt("grassamountkey", grass);
        PlayerPrefs::SetInt("goldeggamountkey", goldEggs);
        Engine().RegisterScene("goose-test", [] { GooseTestScene::Build(); });
        Engine().LoadScene("goose-test");
        // No store channel: rewarded videos are granted at once and nothing can be bought (the
        // scene starts on the game's channel; its ads facade starts again on none).
        framework::AppConst::Channel = framework::GameChannel::None;
        services::AdsSuperManager::ResetForTest();
        services::AdsSuperManager::Instance()->Init();
        Engine().StepSeconds(0.5);
    }
    HatchFeedPanel* Panel() {
        GameObject* go = UiTestDriver::Find(kPanel);
        return go ? go->GetComponent<HatchFeedPanel>() : nullptr;
    }
    static bool Shown(const std::string& path) { return UiTestDriver::Find(path) != nullptr; }
    static std::string TextAt(const std::string& path) {
        GameObject* go = UiTestDriver::Find(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool Interactable(const std::string& path) {
        GameObject* go = UiTestDriver::Find(path);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->Interactable();
    }
    void Tap(const std::string& path) { ASSERT_TRUE(UiTestDriver::Tap(path)) << path; }
    void Wait(double seconds) { Engine().StepSeconds(seconds); }
    const Goose& Record() { return *GooseryManager::Instance()->Goose_ReadOnly(); }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("QUINDLE_SCREENSHOTS");
        if (!folder || !*folder) return;
        engine::OffscreenRenderer renderer;
        renderer.Render(engine::UiSystem::Current()->FrameDrawList());
        renderer.SavePng(std::filesystem::path(folder) / (name + ".png"));
    }
    static bool Played(const std::string& effect) {
        for (const auto& play : engine::Audio::History())
            if (play.clip.find(effect) != std::string::npos) return true;
        return false;
    }
};

TEST_F(GooseScreens, AFoundEggIsAnnouncedAndTheGooseExistsOnlyOnceThePopupIsDismissed) {
    StartScene(std::nullopt);
    Shot("scene");
    Tap("Canvas/DevBar/FindEggBtn");
    Wait(0.5);
    Shot("popup-egg");
    EXPECT_TRUE(Shown(kPopup + "/Content/Bg/Egg"));
    EXPECT_FALSE(Shown(kPopup + "/Content/Bg/Chips"));
    EXPECT_TRUE(Played("egg_open"));
    EXPECT_FALSE(GooseryManager::Instance()->ShowPushStartEgg());

    // The callback runs before the closing animation starts, and only once.
    auto* popup = UiTestDriver::Find(kPopup)->GetComponent<GooseEggPanel>();
    auto* animator = UiTestDriver::Find(kPopup + "/Content")->GetComponent<engine::Animator>();
    std::string stateAtCallback;
    int calls = 0;
    popup->overPanel = [&, inner = popup->overPanel] {
        stateAtCallback = animator->CurrentStateName();
        ++calls;
        inner();
    };
    Tap(kPopup + "/Content/Bg");
    EXPECT_EQ(stateAtCallback, "Open");
    EXPECT_TRUE(Played("egg_close"));
    EXPECT_TRUE(GooseryManager::Instance()->ShowPushStartEgg());
    popup->OnCloseBtnClick();  // a second tap during the closing animation
    EXPECT_EQ(calls, 1);
    Wait(0.7);
    EXPECT_FALSE(Shown(kPopup));
}

TEST_F(GooseScreens, OneCareActionOnAnEggWithThreeSunClosesTheScreenThreeSecondsAfterTheAnimation) {
    StartScene(StoredGoose(GooseLifeType::Egg, 1, 0), 3);
    ASSERT_TRUE(Panel());
    Shot("egg");
    EXPECT_EQ(TextAt(kEgg + "/Descript"), "You have 3/3 sun source.");
    EXPECT_EQ(TextAt(kEgg + "/Progess/ProgessText"), "1/3");
    EXPECT_TRUE(Interactable(kEgg + "/Btns/HatchBtn"));
    Tap(kEgg + "/Btns/HatchBtn");
    EXPECT_EQ(GooseryManager::SunAmount(), 0);  // taken at once
    EXPECT_TRUE(Shown(kPanel + "/Raycast"));
    Wait(0.4);
    Shot("egg-hatching");
    Wait(1.0);
    EXPECT_EQ(Record().dayHatchCount, 1);
    EXPECT_FALSE(Shown(kPanel + "/Raycast"));
    EXPECT_FALSE(Interactable(kEgg + "/Btns/HatchBtn"));
    EXPECT_TRUE(Panel()->AutoCloseRunning());
    Wait(2.8);
    EXPECT_TRUE(Panel());
    Wait(0.8);
    EXPECT_FALSE(Panel());
}

TEST_F(GooseScreens, NineSunGiveThreeActionsAndTheLastGrowthDayHandsOverToTheGosling) {
    StartScene(StoredGoose(GooseLifeType::Egg, 2, 0), 9);
    int stageChanges = 0;
    HatchFeedPanel::onClosePane = [&] { ++stageChanges; };
    for (int i = 0; i < 3; ++i) {
        Tap(kEgg + "/Btns/HatchBtn");
        Wait(1.5);
    }
    EXPECT_EQ(GooseryManager::SunAmount(), 0);
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Gosling);
    EXPECT_FALSE(Shown(kEgg));
    EXPECT_TRUE(Shown(kGosling));
    EXPECT_TRUE(Shown(kGosling + "/HatchAfter"));
    EXPECT_FALSE(Shown(kGosling + "/Btns"));
    EXPECT_EQ(stageChanges, 1);
    const std::string countdown = TextAt(kGosling + "/HatchAfter/HatchAfterCountDown");
    EXPECT_EQ(countdown.size(), 8u) << countdown;  // hh:mm:ss to the goose-clock midnight
    EXPECT_EQ(countdown.substr(0, 3), "08:");
    Shot("gosling-done");
    Wait(4.0);
    EXPECT_TRUE(Panel());  // six seconds after a stage change
    Wait(2.5);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(stageChanges, 2);  // and once more as it closes
}

TEST_F(GooseScreens, AnActionTheDayAlreadyCountedTakesNoFodder) {
    // Three actions counted, yet no completed day today (a day roll that has not happened).
    Goose goose = StoredGoose(GooseLifeType::Egg, 1, 3);
    StartScene(goose, 6);
    ASSERT_TRUE(Shown(kEgg + "/Btns/HatchBtn"));
    engine::LogCapture log;
    Tap(kEgg + "/Btns/HatchBtn");
    Wait(2.0);
    EXPECT_EQ(GooseryManager::SunAmount(), 6);
    EXPECT_TRUE(log.Contains("Full over: 3"));
    EXPECT_EQ(Record().lifecycleDayAmount, 1);
}

TEST_F(GooseScreens, AFrozenEggIsRescuedByAVideoAndCanBeHatchedAgain) {
    StartScene(StoredGoose(GooseLifeType::Egg, 1, 0, 3, 3), 3);
    Shot("egg-frozen");
    EXPECT_EQ(TextAt(kEgg + "/Descript"), "The goose egg had been frozen");
    EXPECT_TRUE(Shown(kEgg + "/FrozenEgg"));
    EXPECT_FALSE(Shown(kEgg + "/NormalEgg"));
    EXPECT_FALSE(Shown(kEgg + "/Light"));
    EXPECT_FALSE(Shown(kEgg + "/Btns/HatchBtn"));
    EXPECT_TRUE(Shown(kEgg + "/Btns/WatchAdBtn"));
    EXPECT_TRUE(Shown(kEgg + "/Btns/PayRescueBtn  "));
    // Without a store channel nothing is bought: the egg stays frozen.
    Tap(kEgg + "/Btns/PayRescueBtn  ");
    Wait(0.5);
    EXPECT_TRUE(Shown(kEgg + "/FrozenEgg"));
    // Without a store channel a rewarded video is granted at once.
    Tap(kEgg + "/Btns/WatchAdBtn");
    Wait(0.2);
    EXPECT_TRUE(Shown(kEgg + "/NormalEgg"));
    EXPECT_TRUE(Shown(kEgg + "/Btns/HatchBtn"));
    EXPECT_EQ(Record().unfreezeDateTime, Date(2026, 3, 10));
    EXPECT_EQ(TextAt(kEgg + "/Descript"), "You have 3/3 sun source.");
}

TEST_F(GooseScreens, FrozenGeeseShowTheBubbleOfTheirRescueKindAndCannotBeFed) {
    struct Case {
        int daysSinceEat;
        bool videoBubble;
        bool costBubble;
    };
    for (const Case c : {Case{2, true, false}, Case{3, true, false}, Case{4, false, true}, Case{9, false, true}}) {
        Restart();
        StartScene(StoredGoose(GooseLifeType::Geese, 12, 0, c.daysSinceEat, 40), 0, 10);
        EXPECT_EQ(Shown(kGeese + "/VideoWantToTalk"), c.videoBubble) << c.daysSinceEat;
        EXPECT_EQ(Shown(kGeese + "/ResuceWantToTalk"), c.costBubble) << c.daysSinceEat;
        EXPECT_FALSE(Interactable(kGeese + "/FeedBtn")) << c.daysSinceEat;
        if (c.daysSinceEat == 4) Shot("geese-frozen");
        if (c.daysSinceEat == 2) Shot("geese-cold");
    }
}

TEST_F(GooseScreens, TheGeeseLayAGoldEggOnTheThirdFeedingAndItsExchangeIsCreditedAtOnce) {
    StartScene(StoredGoose(GooseLifeType::Geese, 12, 0), 0, 15, 2);
    data::RecordManager::Instance().SetAward_Chips_Amount(6);
    Shot("geese");
    EXPECT_EQ(TextAt(kGeese + "/FeedDescript"), "You have 15/5 grass.");
    EXPECT_EQ(TextAt(kGeese + "/ExChangeDescript"), "You have 2 gold eggs.");
    for (int i = 0; i < 3; ++i) {
        Tap(kGeese + "/FeedBtn");
        Wait(1.3);
    }
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 3);
    EXPECT_EQ(GooseryManager::GrassAmount(), 0);
    EXPECT_TRUE(Shown(kGeese + "/HatchAfter"));
    EXPECT_FALSE(Shown(kGeese + "/FeedBtn"));
    EXPECT_TRUE(Panel());  // the geese screen stays open

    const int64_t chips = data::RecordManager::Instance().m_kCashAsset.Chips;
    Tap(kGeese + "/ExChangeBtn");
    Wait(0.4);
    Shot("popup-chips");
    EXPECT_EQ(TextAt(kPopup + "/Content/Bg/Descript"), "You have got 36 chips");
    EXPECT_TRUE(Shown(kPopup + "/Content/Bg/Chips"));
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Chips, chips + 36);  // before the popup closes
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 0);
    EXPECT_EQ(TextAt(kGeese + "/ExChangeDescript"), "You have 0 gold eggs.");
    Tap(kPopup + "/Content/CloseBtn");
    Wait(0.7);
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Chips, chips + 36);
}

TEST_F(GooseScreens, TheOpenRuleOpensWhenTheGooseCanBeTendedAndTheCheckAfterASummaryIsSwallowedOnce) {
    StartScene(std::nullopt, 5);
    EXPECT_FALSE(HatchFeedPanel::CheckOpenPanel(true, false));  // no goose: nothing to show
    EXPECT_FALSE(Panel());
    GooseryManager::Instance()->OnGetEggCreat();
    EXPECT_TRUE(HatchFeedPanel::CheckCanHatchAutoOpenPanel());

    EXPECT_TRUE(HatchFeedPanel::CheckOpenPanel(false, true));  // the summary's check
    Wait(0.2);
    ASSERT_TRUE(Panel());
    Tap(kPanel + "/Content/CloseBtn");
    Wait(0.7);
    EXPECT_FALSE(HatchFeedPanel::CheckOpenPanel(false, false));  // the lobby's, swallowed
    EXPECT_TRUE(HatchFeedPanel::CheckOpenPanel(true, false));
    Wait(0.2);
    EXPECT_TRUE(Panel());  // a forced open after that opens
    Tap(kPanel + "/Content/CloseBtn");
    Wait(0.7);
    EXPECT_TRUE(HatchFeedPanel::CheckOpenPanel(false, false));
    Wait(0.2);
    EXPECT_TRUE(Panel());

    // Sun below 3, or today's day done: it does not open by itself.
    GooseryManager::SetSunAmount(2);
    EXPECT_FALSE(HatchFeedPanel::CheckCanHatchAutoOpenPanel());
    GooseryManager::SetSunAmount(3);
    for (int i = 0; i < 3; ++i) GooseryManager::Instance()->OnTodayHatchOrFeedSuccess();
    EXPECT_FALSE(HatchFeedPanel::CheckCanHatchAutoOpenPanel());
}

TEST_F(GooseScreens, ClosingFirstNeverCallsIntoTheGoneScreenAndStillCountsTheAction) {
    // The gosling's last growth day: the growth to geese runs after the care animation.
    StartScene(StoredGoose(GooseLifeType::Gosling, 7, 2), 0, 3);
    int closes = 0;
    HatchFeedPanel::onClosePane = [&] { ++closes; };
    Tap(kGosling + "/Btns/HatchBtn");
    Wait(1.2);
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Geese);
    ASSERT_TRUE(Panel());
    Panel()->DoAutoClose(0.05);  // the automatic close comes before the growth is shown
    Wait(5.0);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(closes, 1);

    // A screen closed during a care animation: the action still counts.
    Restart();
    StartScene(StoredGoose(GooseLifeType::Gosling, 4, 0), 0, 3);
    Tap(kGosling + "/Btns/HatchBtn");
    Wait(0.3);
    Panel()->OnCloseBtnClick();
    Wait(2.0);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(GooseryManager::GrassAmount(), 0);
    EXPECT_EQ(Record().dayHatchCount, 1);
}

TEST_F(GooseScreens, TheGoslingGrowsIntoGeeseInsideTheOpenScreen) {
    StartScene(StoredGoose(GooseLifeType::Gosling, 7, 2), 0, 3);
    Shot("gosling");
    EXPECT_EQ(TextAt(kGosling + "/Descript"), "You have 3/3 grass.");
    EXPECT_EQ(TextAt(kGosling + "/Progess/ProgessText"), "4/5");
    Tap(kGosling + "/Btns/HatchBtn");
    Wait(2.2);  // the care animation (1 s), the gosling's meal, then the growth
    EXPECT_TRUE(Shown(kGosling + "/GrowthGooseArmature"));
    Shot("gosling-growing");
    Wait(2.0);
    EXPECT_FALSE(Shown(kGosling));
    EXPECT_TRUE(Shown(kGeese));
    Shot("geese-grown");
}

TEST_F(GooseScreens, TheDeveloperButtonsShowAndWorkOnlyWithTheDeveloperSwitch) {
    StartScene(StoredGoose(GooseLifeType::Egg, 0, 0));
    EXPECT_TRUE(Shown(kPanel + "/AddFood"));  // the developer scene turns the switch on
    Tap(kPanel + "/AddFood");
    EXPECT_EQ(GooseryManager::SunAmount(), 500);
    Wait(3.2);
    ASSERT_TRUE(Panel());  // reopened
    framework::AppConst::DeveloperTools = false;
    Panel()->OnAddFoodClick();
    EXPECT_EQ(GooseryManager::SunAmount(), 500);
}

// Headless, over nine goose days: an egg found, hatched with Sun for three days, the gosling
// raised with Grass for five, and the geese fed until they lay a gold egg, exchanged for chips.
TEST_F(GooseScreens, EndToEndAnEggBecomesAGooseThatLaysAGoldEgg) {
    StartScene(std::nullopt);
    Tap("Canvas/DevBar/FindEggBtn");
    Wait(0.5);
    Tap(kPopup + "/Content/Bg");
    Wait(0.7);
    ASSERT_TRUE(GooseryManager::Instance()->ShowPushStartEgg());
    EXPECT_EQ(GooseryManager::Instance()->GetFodderType(), data::ObjectType::Sun);

    auto careForADay = [&](int day, const std::string& content, const std::string& button, const char* stockButton,
                           int stockTaps) {
        SetNow(Date(2026, 3, 10 + day, 10));
        FollowEngineClock();
        for (int i = 0; i < stockTaps; ++i) Tap(std::string("Canvas/DevBar/") + stockButton);
        Tap("Canvas/DevBar/OpenBtn");
        Wait(0.5);
        ASSERT_TRUE(Shown(content + "/" + button)) << "day " << day;
        for (int i = 0; i < 3; ++i) {
            Tap(content + "/" + button);
            Wait(1.6);
        }
        EXPECT_TRUE(GooseryManager::Instance()->ToDayHatchSuccess()) << "day " << day;
    };
    for (int day = 1; day <= 3; ++day) {
        careForADay(day, kEgg, "Btns/HatchBtn", "SunBtn", 3);
        Wait(7.0);  // the screen closes itself
        EXPECT_FALSE(Panel());
    }
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Gosling);
    EXPECT_EQ(GooseryManager::Instance()->GetFodderType(), data::ObjectType::Grass);
    for (int day = 4; day <= 8; ++day) {
        careForADay(day, kGosling, "Btns/HatchBtn", "GrassBtn", 2);
        Wait(7.0);
    }
    EXPECT_EQ(Record().gooseLifeType, GooseLifeType::Geese);
    EXPECT_EQ(Record().lifecycleDayAmount, 8);
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 0);

    careForADay(9, kGeese, "FeedBtn", "GrassBtn", 3);
    EXPECT_EQ(GooseryManager::GoldEggAmount(), 1);
    const int64_t chips = data::RecordManager::Instance().m_kCashAsset.Chips;
    Tap(kGeese + "/ExChangeBtn");
    EXPECT_EQ(data::RecordManager::Instance().m_kCashAsset.Chips,
              chips + 2 * data::RecordManager::Instance().Award_Chips_Amount());
    EXPECT_FALSE(GooseryManager::Instance()->GetCurrentSaveMode()->isVideoAds);
}

}  // namespace
}  // namespace goose_test
