// The settings popup, the rate prompt and the quit dialog, driven by taps as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Seams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/SysDefine.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/RatePanel.h"
#include "lobby/settings/SettingPanel.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"
#include "tests/lobby/StartupTestSupport.h"

using data::RecordManager;
using lobby::QuitPanel;
using lobby::RatePanel;
using lobby::SettingPanel;
using lobby::SettingType;

namespace {
constexpr const char* kRows = "SettingPanel/Content/TggleContent/";

// The fixture runs on managers alone, without the game scene, so each test opens its own dialog,
// steps the engine until it is up, and taps nodes by path. The tests then compare what the player
// sees with what RecordManager holds, and several start the engine a second time to prove that a
// value was really stored. Links are collected in opened_ in the order they are requested.
class SettingsAndDialogsTest : public lobby_test::GameTest {
protected:
    // The order matters: the base class sets up first, the managers are built on it, and only then
    // is the URL seam replaced, so a tap on a link adds to opened_ instead of going through the
    // opener that was there before.
    void SetUp() override {
        GameTest::SetUp();
        BuildManagersOnly();
        engine::Seams::Current().urlOpener = [this](const std::string& url) { opened_.push_back(url); };
    }
    static RecordManager& Record() { return RecordManager::Instance(); }
    // A missing node reads as off, so an expected false does not prove by itself that the switch
    // exists. A node that is found must carry a Toggle, because the component is used without a
    // check.
    static bool IsOn(const std::string& toggle) {
        engine::GameObject* node = engine::UiTestDriver::Find(std::string("Canvas/UIRoot/") + kRows + toggle);
        return node && node->GetComponent<engine::Toggle>()->IsOn();
    }
    // The -1 for a missing node lies outside the fills expected here, so a wrong path cannot pass
    // for an empty bar, which reads 0.
    static float SpeedFill() {
        engine::GameObject* node = engine::UiTestDriver::Find(std::string("Canvas/UIRoot/") + kRows + "CallSpeed/ProgressImage");
        return node ? node->GetComponent<engine::Image>()->FillAmount() : -1;
    }
    void OpenSettings(SettingType context) {
        SettingPanel::Open(context);
        Engine().StepFrames(20);
    }
    // The engine is stepped one frame per change so that a loss and a return of focus are seen as
    // two separate events, not merged into one.
    void SetFocus(bool focus) {
        Engine().SetFocus(focus);
        Engine().StepFrames(1);
    }
    std::vector<std::string> opened_;
};
}  // namespace

TEST_F(SettingsAndDialogsTest, OpeningShowsTheRecordAndWritesNothing) {
    // Music, card size and interval are changed while sound and voice keep their starting values,
    // which are on. The popup must therefore show a mixture, which a panel that ignored the record
    // could not do.
    Record().SetOpenMusic(false);
    Record().SetCardSizeMode(false);
    Record().SetHatchIntervalTime(4);
    OpenSettings(SettingType::Lobby);
    EXPECT_FALSE(IsOn("Music/MusicToggle"));
    EXPECT_TRUE(IsOn("Sound/SoundToggle"));
    EXPECT_TRUE(IsOn("Vioce/VoiceToggle"));
    EXPECT_FALSE(IsOn("Cards/CardsToggle"));
    EXPECT_FLOAT_EQ(SpeedFill(), 0.8f);
    // Bringing the switches into line with the record may not count as the player changing them.
    // Reading the record again after opening catches a change handler that writes during that
    // set-up.
    EXPECT_FALSE(Record().OpenMusic());
    EXPECT_FALSE(Record().CardSizeMode());
    EXPECT_EQ(Record().HatchIntervalTime(), 4.0f);  // the interval bar chose nothing by itself
}

TEST_F(SettingsAndDialogsTest, ContextShowsFeedbackInTheLobbyAndReturnInARound) {
    struct Case {
        SettingType context;
        bool feedback, back;
    };
    // Both contexts go through the same panel one after the other, so the second pass also shows
    // that the buttons are chosen afresh at each opening. The 0.7 seconds let the closing finish
    // before the next pass opens it.
    for (const Case c : {Case{SettingType::Lobby, true, false}, Case{SettingType::Game, false, true}}) {
        OpenSettings(c.context);
        EXPECT_EQ(Shown("SettingPanel/Content/FeedbackButton"), c.feedback);
        EXPECT_EQ(Shown("SettingPanel/Content/ReturnButton"), c.back);
        ASSERT_TRUE(Tap("SettingPanel/Content/CloseBtn"));
        Engine().StepSeconds(0.7);
        EXPECT_FALSE(Shown("SettingPanel"));
    }
}

TEST_F(SettingsAndDialogsTest, EverySwitchTakesEffectAtOnceAndIsKeptAcrossARestart) {
    int cardSizeMessages = 0;
    // The listener is added before the popup opens. The later count of exactly 1 therefore covers
    // the opening too: showing the card switch sends no message, and the single tap on it sends
    // one.
    framework::MessageCenter::AddMsgListener(framework::MessageType::MsgType_CardSizeChange,
                                             engine::Delegate<void(const framework::KeyValuesUpdate*)>::Lambda(
                                                 [&](const framework::KeyValuesUpdate*) { ++cardSizeMessages; }));
    OpenSettings(SettingType::Lobby);
    ASSERT_TRUE(Tap(std::string(kRows) + "Music/MusicToggle"));
    ASSERT_TRUE(Tap(std::string(kRows) + "Sound/SoundToggle"));
    ASSERT_TRUE(Tap(std::string(kRows) + "Vioce/VoiceToggle"));
    ASSERT_TRUE(Tap(std::string(kRows) + "Cards/CardsToggle"));
    // Two speeds are tapped in turn, so the second must replace the first. The bar goes from 0.2
    // to 1.0, and only the interval of Speed4, 3 seconds, is left in the record.
    ASSERT_TRUE(Tap(std::string(kRows) + "CallSpeed/ToogleGroup/Speed0"));
    EXPECT_FLOAT_EQ(SpeedFill(), 0.2f);
    ASSERT_TRUE(Tap(std::string(kRows) + "CallSpeed/ToogleGroup/Speed4"));
    EXPECT_FLOAT_EQ(SpeedFill(), 1.0f);
    // Every switch starts on in a fresh record, so one tap each must leave all four values false.
    EXPECT_FALSE(Record().OpenMusic());
    EXPECT_FALSE(Record().OpenSound());
    EXPECT_FALSE(Record().VoiceType());
    EXPECT_FALSE(Record().CardSizeMode());
    EXPECT_EQ(Record().HatchIntervalTime(), 3.0f);
    EXPECT_EQ(cardSizeMessages, 1);

    // A second engine start stands for a new run of the game: the values below have to come from
    // what was stored, not from the objects the taps changed. The popup is then opened again,
    // because a correct record does not prove that the switches show it.
    StartEngine(frameSeconds_);
    BuildManagersOnly();
    EXPECT_FALSE(Record().OpenMusic());
    EXPECT_FALSE(Record().OpenSound());
    EXPECT_FALSE(Record().VoiceType());
    EXPECT_FALSE(Record().CardSizeMode());
    EXPECT_EQ(Record().HatchIntervalTime(), 3.0f);
    OpenSettings(SettingType::Lobby);
    EXPECT_FALSE(IsOn("Music/MusicToggle"));
    EXPECT_FLOAT_EQ(SpeedFill(), 1.0f);
}

TEST_F(SettingsAndDialogsTest, BackToTheLobbyFromARoundPausesItAndClosesTheRound) {
    Record().AddChips(1000, false);
    ASSERT_TRUE(screens::DevRoundStarter::StartRound({0, 1, {}}));
    Engine().StepFrames(30);
    ASSERT_TRUE(Tap("GamePanel/GameTopBar/OptionBtn"));
    Engine().StepFrames(20);
    ASSERT_TRUE(Shown("SettingPanel/Content/ReturnButton"));
    // The bar is fetched before the tap because that tap starts closing the round panel that owns
    // it. BeenPause is then read before any further frame is stepped, while the panel is still
    // only closing.
    screens::GameTopBar* bar = screens::GamePanel::instance.Get()->gameTopBar.Get();
    ASSERT_TRUE(Tap("SettingPanel/Content/ReturnButton"));
    EXPECT_TRUE(bar->BeenPause);
    EXPECT_FALSE(Shown("SettingPanel"));  // at once
    // The two panels leave differently: the settings popup is gone within the tap, while the round
    // panel goes through a closing phase and is hidden only after the 0.7 seconds below.
    EXPECT_TRUE(framework::UIManager::Instance()->IsClosing(framework::UIPanelType::GamePanelNomal));
    Engine().StepSeconds(0.7);
    EXPECT_FALSE(Shown("GamePanel"));
}

TEST_F(SettingsAndDialogsTest, AnIntervalNotOfferedShowsAnEmptyBar) {
    Record().SetHatchIntervalTime(1);  // stored by a debug build
    OpenSettings(SettingType::Lobby);
    // The expected 0 also proves that the bar was found, since SpeedFill gives -1 for a missing
    // node.
    EXPECT_FLOAT_EQ(SpeedFill(), 0.0f);
}

TEST_F(SettingsAndDialogsTest, RateThenComingBackGrantsTenChipsOnceAndReleasesTheChain) {
    int released = 0;
    const int64_t chips = Record().m_kCashAsset.Chips;
    RatePanel::OnOpenRate([&] { ++released; });
    Engine().StepFrames(20);
    ASSERT_TRUE(Tap("RatePanel/Content/btn_confirm"));
    // Confirming only moves the state to 2 and opens the page. The reward and the callback wait
    // for focus to return, which moves the state to 3; declining gives 1 instead.
    EXPECT_EQ(Record().RateState(), 2);
    EXPECT_EQ(opened_, std::vector<std::string>{framework::SysDefine::AppUrlSelf});
    EXPECT_TRUE(Shown("RatePanel"));  // waits for the player to come back
    EXPECT_EQ(released, 0);

    // Focus is lost and regained twice. The first return pays and releases the chain; the second
    // must find state 3 and do nothing, or the chips would be added twice and released would reach
    // 2.
    SetFocus(false);
    SetFocus(true);
    SetFocus(false);
    SetFocus(true);
    EXPECT_EQ(Record().RateState(), 3);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Record().m_kCashAsset.Chips, chips + RatePanel::kRewardChips);
    Engine().StepSeconds(0.7);
    EXPECT_FALSE(Shown("RatePanel"));

    // The reward is in the save file: a new run reads it.
    StartEngine(frameSeconds_);
    BuildManagersOnly();
    EXPECT_EQ(Record().m_kCashAsset.Chips, chips + RatePanel::kRewardChips);
    EXPECT_EQ(Record().RateState(), 3);
}

TEST_F(SettingsAndDialogsTest, DecliningTheRatePromptStoresItAndReleasesTheChain) {
    int released = 0;
    const int64_t chips = Record().m_kCashAsset.Chips;
    RatePanel::OnOpenRate([&] { ++released; });
    Engine().StepFrames(20);
    ASSERT_TRUE(Tap("RatePanel/Content/btn_no"));
    // The trip away and back comes after the refusal on purpose: a panel that paid on any return
    // of focus would change the chips or the state here.
    SetFocus(false);
    SetFocus(true);
    EXPECT_EQ(Record().RateState(), 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Record().m_kCashAsset.Chips, chips);
    Engine().StepSeconds(0.7);
    EXPECT_FALSE(Shown("RatePanel"));
}

TEST_F(SettingsAndDialogsTest, EscapeTogglesTheQuitDialogAndNoLetsTheNextEscapeOpenIt) {
    // Escape twice: opens, then closes.
    QuitPanel::OpenQuit();
    Engine().StepFrames(20);
    EXPECT_TRUE(Shown("QuitPanel"));
    // The same call that opened the dialog closes it when it is already up, so OpenQuit acts as a
    // toggle.
    QuitPanel::OpenQuit();
    Engine().StepSeconds(0.7);
    EXPECT_FALSE(Shown("QuitPanel"));
    // Escape, No, Escape: opens, closes, opens again.
    QuitPanel::OpenQuit();
    Engine().StepFrames(20);
    ASSERT_TRUE(Tap("QuitPanel/Content/NoBtn"));
    Engine().StepSeconds(0.7);
    EXPECT_FALSE(Shown("QuitPanel"));
    // This call must open the dialog. If No closed the panel but left it counted as open, the
    // toggle would take its closing branch and nothing would appear.
    QuitPanel::OpenQuit();
    Engine().StepFrames(20);
    EXPECT_TRUE(Shown("QuitPanel"));
    // Opening, toggling and answering No have all happened by now, and none of them may ask the
    // application to quit.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    ASSERT_TRUE(Tap("QuitPanel/Content/ImgBtn"));
    EXPECT_EQ(opened_, std::vector<std::string>{framework::SysDefine::AppUrlQuit});
    EXPECT_TRUE(Shown("QuitPanel"));
}

TEST_F(SettingsAndDialogsTest, OpeningTheQuitDialogSavesTheRecordAndYesQuitsWithEverythingFlushed) {
    const auto save = DataDir() / "Record/GameData.sav";
    // Any earlier save is deleted first, so the file found below can only have been written by
    // opening the dialog. Removing a file that does not exist is not an error.
    std::filesystem::remove(save);
    QuitPanel::OpenQuit();
    Engine().StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(save));

    Record().SetHatchIntervalTime(8);  // kept in the store, not yet flushed
    Engine().StepFrames(20);
    ASSERT_TRUE(Tap("QuitPanel/Content/YesBtn"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The store's file already holds the value, before the game has ended.
    std::ifstream file(engine::PlayerPrefs::FilePath());
    // With exceptions turned off, text that is not valid JSON gives a discarded value, so the
    // is_object check fails the test cleanly instead of a throw ending it.
    const auto prefs = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(prefs.is_object());
    // A float is stored as an object with its value under "f", so the comparison covers the kind
    // of value as well as the 8.
    EXPECT_EQ(prefs["values"]["Option_HatchIntervalTime"], (nlohmann::json{{"f", 8.0}}));
}
