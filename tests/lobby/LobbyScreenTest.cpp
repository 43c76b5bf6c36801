// The lobby driven as a player would: its pages of stage cards and their locks, the pager's
// arrows and swipes, a card tap, the start-up popups in their order, Escape, and the top and
// bottom bars following the record and the goose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/GameCore.h"
#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/scheduling/DateTime.h"
#include "framework/scheduling/TimeHelper.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseryManager.h"
#include "goose/HatchFeedPanel.h"
#include "lobby/main/LobbyHooks.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/main/LobbyRoomPageCtrl.h"
#include "lobby/main/TopBar.h"
#include "lobby/shop/ShopPanel.h"
#include "screens/play/PlayScreenHooks.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace lobby_test {
namespace {

using lobby::LobbyPanel;
using lobby::LobbyRoomPageCtrl;
using lobby::StageCardItem;

// Drives the open lobby through its panel and pager. Lobby() is null while no lobby is open, so
// Pager(), StripX() and Interactable() need OpenLobby() first.
class LobbyScreenTest : public LobbyTest {
protected:
    LobbyPanel* Lobby() { return LobbyPanel::Current(); }
    LobbyRoomPageCtrl* Pager() { return Lobby()->_lobbyRoomPage; }
    static int StageCount() { return static_cast<int>(data::CSVManager::Instance().stageConfigs->size()); }
    float StripX() { return Pager()->_content->AnchoredPosition().x; }
    bool Interactable(const std::string& button) {
        auto* b = Node(std::string(kPager) + "/" + button)->GetComponent<engine::Button>();
        return b && b->Interactable();
    }
    // A swipe anywhere on the screen: press, move, release, each in its own frame.
    void Swipe(float fromX, float toX) {
        // A toX below fromX drags to the left and asks for the next page; above it, for the page
        // before.
        engine::Input::SetPointerPosition({fromX, 375});
        Frames(1);
        engine::Input::SetPointerDown(true);
        Frames(1);
        engine::Input::SetPointerPosition({toX, 375});
        Frames(1);
        engine::Input::SetPointerDown(false);
        Frames(1);
    }
};

TEST_F(LobbyScreenTest, EveryStageGetsACardOnPagesOfEightAndTheCardsBeyondStayHidden) {
    SetLevel(5);
    OpenLobby();
    const int n = StageCount();
    // Rounds up to whole pages: 25 stages, say, give (25 + 7) / 8 = 4 pages and 32 card slots, of
    // which the last 7 stay hidden.
    const int pages = (n + 7) / 8;
    EXPECT_EQ(LobbyPanel::StageCardItemCount(), n);
    EXPECT_EQ(Pager()->PageCount(), pages);
    // allStageCardItem counts the hidden slots that fill up the last page, stageCardItems just the
    // cards with a stage behind them.
    ASSERT_EQ(Lobby()->allStageCardItem.size(), static_cast<size_t>(pages * 8));
    EXPECT_EQ(Lobby()->stageCardItems.size(), static_cast<size_t>(n));
    for (int i = 0; i < pages * 8; ++i) {
        SCOPED_TRACE(i);
        StageCardItem* card = Lobby()->GetStageCardItem(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject()->ActiveSelf(), i < n);
        // Page p holds the stages 8p .. 8p + 7, each page 1334 units further right.
        EXPECT_EQ(card->gameObject()->Parent(), Pager()->pages[static_cast<size_t>(i / 8)].Get());
    }
    EXPECT_FLOAT_EQ(Pager()->pages[1]->Rect().AnchoredPosition().x, 1334);
    // The nearest index on each side of the valid range, 0 to pages * 8 - 1, must give null.
    EXPECT_EQ(Lobby()->GetStageCardItem(-1), nullptr);
    EXPECT_EQ(Lobby()->GetStageCardItem(pages * 8), nullptr);
    // Each card shows its stage's picture.
    const auto* row = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(3);
    EXPECT_EQ(Lobby()->GetStageCardItem(3)->gameObject()->GetComponent<engine::Image>()->Sprite(),
              "Dynamic/StagesIcon/lobby_" + row->spriteName);
}

TEST_F(LobbyScreenTest, TheEndOfLoadingAndTheEndOfARoundBothOpenTheLobby) {
    const auto& afterLoading = framework::AppStart::Hooks().OpenLobby;
    ASSERT_TRUE(static_cast<bool>(afterLoading));
    afterLoading();
    Frames(2);
    ASSERT_NE(Lobby(), nullptr);
    // The first lobby is closed and seen to be gone, so that the last check can't be met by the
    // one that the loading hook opened.
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::LobbyPanel);
    Frames(1);
    ASSERT_EQ(Lobby(), nullptr);
    screens::PlayScreenHooks::Get().OpenLobby();
    Frames(2);
    EXPECT_NE(Lobby(), nullptr);
}

TEST_F(LobbyScreenTest, ALockShowsTheUnlockLevelUntilThePlayerReachesIt) {
    // Levels 5 and 6 stand on either side of stage 5's unlock level. The guide key is tried on
    // stages 1 and 2 at level 1, to show that it opens the first and not the second.
    struct Case {
        int level;
        int stage;
        bool guideKey;
        bool openAll;
        bool open;
    };
    // Stage 5 opens at level 6, stage 1 at level 2 (or by the tutorial's key), stage 0 at once.
    const std::vector<Case> cases{
        {1, 0, false, false, true},  {5, 5, false, false, false}, {6, 5, false, false, true},
        {1, 1, false, false, false}, {1, 1, true, false, true},   {1, 2, true, false, false},
        {1, 24, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stage " + std::to_string(c.stage));
        SetLevel(c.level);
        // The key and the openAllLevel switch outlast a case, so each case writes both, the false
        // ones included.
        data::RecordManager::Instance().SetKeyValue("iskeyforguideindex", c.guideKey ? 1 : 0);
        framework::AppConst::openAllLevel() = c.openAll;
        // A lobby left from the case before was opened under other settings; the lock is judged on
        // one opened under these. On the first pass there is none to close.
        framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::LobbyPanel);
        Frames(1);
        OpenLobby();
        StageCardItem* card = Lobby()->GetStageCardItem(c.stage);
        EXPECT_EQ(card->_lock->ActiveSelf(), !c.open);
        const int unlock = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(c.stage)->unlocklevel;
        // The label must carry the unlock level in the open cases too, so the text does not tell
        // whether a card is locked; _lock does.
        EXPECT_EQ(card->_text->GetText(), "Lv." + std::to_string(unlock));
    }
}

TEST_F(LobbyScreenTest, AnOpenCardWritesTheRoundSettingsAndALockedOneOnlyClicks) {
    SetLevel(3);
    OpenLobby();
    // Known start values make an unwanted write visible: the locked stage 4 must leave the id at
    // 0, and stage 2 must move it to 2.
    core::GameCore::currentThemeId() = 0;
    core::GameCore::currentThemeType() = data::GameMode::Classic;
    // Stage 4 needs level 5: nothing opens, nothing changes.
    Lobby()->GetStageCardItem(4)->DoClickStageCard();
    Frames(2);
    EXPECT_EQ(core::GameCore::currentThemeId(), 0);
    // The one child is the lobby itself, so no panel was added over it.
    EXPECT_EQ(framework::UIManager::UIRoot()->ChildCount(), 1u);
    // Stage 2 (Viral Collapse, level 3) opens: by a tap on its card.
    Tap(std::string(kPager) + "/Viewport/Content/Page/StageCardItem_2");
    EXPECT_EQ(core::GameCore::currentThemeId(), 2);
    EXPECT_EQ(core::GameCore::currentThemeType(), data::GameMode::ViralCollapse);
    EXPECT_EQ(data::RecordManager::Instance().CenterStageItemIndex(), 2);
    // The bet panel is looked for just when its layout loads; the round settings above must be
    // written either way.
    const bool betScreenShips = static_cast<bool>(engine::Resources::LoadLayout(framework::UIPanelType::BetPanel.prefabName));
    if (betScreenShips) {
        EXPECT_NE(framework::UIManager::Instance()->Find(framework::UIPanelType::BetPanel), nullptr);
    }
}

TEST_F(LobbyScreenTest, AStageWithoutItsRowIsHiddenAndNeverOpensEvenWithEveryLevelOpen) {
    // The table lost the row of stage 3; the lobby still counts every stage row of the export.
    std::vector<ClientServerCodes::StageConfig> rows = *data::CSVManager::Instance().stageConfigs;
    std::vector<ClientServerCodes::StageConfig> kept;
    for (const auto& row : rows)
        if (row.id != 3) kept.push_back(row);
    // GetEntryPtr looks in CSVStageConfig, which now lacks stage 3, while stageConfigs, which
    // StageCount() reads, keeps every row. Index 3 therefore stays within the count with no row
    // behind it.
    ASSERT_TRUE(data::CSVManager::Instance().CSVStageConfig.Init(kept));
    // With every level open, the unlock level can't be what keeps the card shut; the missing row
    // must be.
    framework::AppConst::openAllLevel() = true;
    // Capturing starts before OpenLobby() so that a complaint logged while the lobby is built is
    // caught.
    engine::LogCapture log;
    OpenLobby();
    StageCardItem* card = Lobby()->GetStageCardItem(3);
    EXPECT_FALSE(card->gameObject()->ActiveSelf());
    EXPECT_TRUE(card->Locked());
    EXPECT_TRUE(log.Contains("stage 3"));
    core::GameCore::currentThemeId() = 0;
    // Calls the selection directly, past the hidden card, to prove that OnSelectStage itself
    // refuses the stage.
    Lobby()->OnSelectStage(3, card);
    Frames(2);
    EXPECT_EQ(core::GameCore::currentThemeId(), 0);
    EXPECT_EQ(framework::UIManager::UIRoot()->ChildCount(), 1u);
    // The manager is reached through a shared Instance(), so the full table goes back once the
    // test is done with the short one.
    data::CSVManager::Instance().CSVStageConfig.Init(rows);
}

TEST_F(LobbyScreenTest, TheStoredPageIsShownAtOnceAndAPageBeyondTheLastIsBroughtBack) {
    // Index of the last page: 25 stages, say, give 32 / 8 - 1 = 3.
    const int last = (StageCount() + 7) / 8 - 1;
    LobbyRoomPageCtrl::SetCurrentPageIndex(2);
    OpenLobby();
    // The strip moves left as the page index grows, so page 2 stands at -2668.
    EXPECT_FLOAT_EQ(StripX(), -1334 * 2);
    EXPECT_TRUE(Interactable("LeftBtn"));
    EXPECT_EQ(Interactable("RightBtn"), 2 < last);
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::LobbyPanel);
    Frames(1);
    // The index is static and outlives the closed lobby. Page 40 would need more than 320 stages;
    // with 25, the index comes back to 3 and the strip stands at -4002.
    LobbyRoomPageCtrl::SetCurrentPageIndex(40);
    OpenLobby();
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), last);
    EXPECT_FLOAT_EQ(StripX(), -1334.0f * static_cast<float>(last));
    EXPECT_FALSE(Interactable("RightBtn"));
}

TEST_F(LobbyScreenTest, ArrowsAndSwipesTurnOnePageAndNothingElseWhileMovingOrCovered) {
    OpenLobby();
    EXPECT_FALSE(Interactable("LeftBtn"));
    // A swipe to the right on page 0 finds no page before it.
    Step(0.6);
    Swipe(300, 700);
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), 0);
    // Exactly a tenth of the width does not turn; one unit more does.
    Step(0.6);
    // From 800 to 667 is 133 units to the left, which must stay on page 0; the next swipe ends at
    // 666, and its 134 units must turn the page.
    Swipe(800, 800 - 133);
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), 0);
    // Time passes first, so that what is left of the gesture before can't decide this one.
    Step(0.6);
    Swipe(800, 800 - 134);
    // The index changes as the move starts, before the strip has arrived at -1334.
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), 1);
    EXPECT_FALSE(Interactable("LeftBtn"));  // both arrows rest while the strip moves
    // A second swipe during the move is ignored.
    Swipe(900, 300);
    // Long enough for the strip to come to rest: had the second swipe counted, the index would be
    // 2 here.
    Step(0.8);
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), 1);
    EXPECT_FLOAT_EQ(StripX(), -1334);
    EXPECT_TRUE(Interactable("LeftBtn"));
    // The arrows: left back to page 0.
    Tap(std::string(kPager) + "/LeftBtn");
    Step(0.9);
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
    // With the shop open over the lobby a swipe does nothing.
    lobby::ShopPanel::OpenShopPanel(lobby::ShopType::Chip, {});
    Frames(2);
    Step(0.6);
    // These 600 units are far beyond the 134 that turned the page above, so the shop must be what
    // stops the swipe.
    Swipe(900, 300);
    Step(0.9);
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), 0);
}

// ---------------------------------------------------------------- start-up popups

class LobbyPopupChainTest : public LobbyScreenTest {
protected:
    // The base set-up runs first; then the hooks are replaced by ones that write a name into
    // steps, so a test can compare which ran and in what order.
    void SetUp() override {
        LobbyScreenTest::SetUp();
        auto& hooks = lobby::LobbyHooks::Get();
        // Keeps the callback instead of calling it, which leaves the prompt unanswered until the
        // test calls release().
        hooks.OpenRate = [this](std::function<void()> released) {
            steps.push_back("rate");
            release = std::move(released);
        };
        // Reads the field when it is called, so a test can choose the step right up to
        // OpenLobby().
        hooks.GuideIndex = [this] { return guideIndex; };
        hooks.StartGuideStep = [this](int step) { steps.push_back("guide " + std::to_string(step)); };
        hooks.OpenQuit = [this] { steps.push_back("quit"); };
    }
    void FirstRunDaysAgo(double days) {
        // Writes the stored first-run time directly, so no waiting is needed. Fractions count:
        // 2.99 days is 71 hours, 45 minutes and 36 seconds ago.
        framework::TimeHelper::SaveTime(framework::TimeHelper::KeyOf(framework::TimeHelperType::Intall_Self_Time),
                                        framework::DateTime::Now().AddDays(-days));
    }
    std::vector<std::string> steps;
    std::function<void()> release;
    // The default 7 is a step for which the lobby starts nothing, so tests that leave it alone see
    // no guide entry in steps.
    int guideIndex = 7;
};

TEST_F(LobbyPopupChainTest, ADueRatePromptHoldsTheGooseAndTutorialStepsUntilItIsAnswered) {
    // Level 3 and three days are just enough for the prompt; the next test shows that level 2 or
    // 2.99 days are not.
    SetLevel(3);
    FirstRunDaysAgo(3);
    guideIndex = 0;
    OpenLobby();
    ASSERT_EQ(steps, std::vector<std::string>{"rate"});
    // Five seconds without an answer show that waiting alone does not let the chain go on.
    Step(5);
    EXPECT_EQ(steps.size(), 1u);
    // The tutorial step must follow inside this call, as no frame runs before the check.
    release();
    EXPECT_EQ(steps, (std::vector<std::string>{"rate", "guide 0"}));
}

TEST_F(LobbyPopupChainTest, WithoutADueRatePromptTheTutorialStepRunsAtOnce) {
    struct Case {
        int level;
        double days;
        int rateState;
        int guide;
        std::vector<std::string> steps;
    };
    // Each row fails a condition of the rate prompt: the level in the first, the age in the
    // second, the stored rate state in the last two. So "rate" is expected in none, and the guide
    // index alone decides what remains.
    const std::vector<Case> cases{
        {2, 10, 0, 7, {}},                        // level too low
        {5, 2.99, 0, 6, {"guide 6"}},             // not three whole days yet
        {5, 10, 1, 0, {"guide 0"}},               // answered before
        {5, 10, 3, 3, {}},                        // a tutorial step the lobby does not offer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The list gathers entries from every lobby opened in this test, so it is emptied before
        // the next opening.
        steps.clear();
        SetLevel(c.level);
        FirstRunDaysAgo(c.days);
        data::RecordManager::Instance().SetRateState(c.rateState);
        guideIndex = c.guide;
        // Opening the lobby is what starts the chain, so the one from the case before has to go
        // first.
        framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::LobbyPanel);
        Frames(1);
        OpenLobby();
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(LobbyPopupChainTest, TheFirstLobbyStoresTheFirstRunTimeOnceAndEscapeAsksTheQuitDialogEachTime) {
    // Without the stored time, the next opening counts as the first run.
    engine::PlayerPrefs::DeleteKey("Intall_Self_Time");
    OpenLobby();
    const auto first = framework::TimeHelper::ReadTime(framework::TimeHelperType::Intall_Self_Time);
    ASSERT_TRUE(first);
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::LobbyPanel);
    // Two seconds pass so that a second write would store a later time and fail the comparison
    // below.
    Step(2);
    OpenLobby();
    EXPECT_EQ(framework::TimeHelper::ReadTime(framework::TimeHelperType::Intall_Self_Time), first);
    // Escape reaches the quit dialog also with a panel above the lobby.
    lobby::ShopPanel::OpenShopPanel(lobby::ShopType::Chip, {});
    // The quit hook just records its call and opens no dialog, so nothing new stands in the way of
    // the second press.
    for (int i = 0; i < 2; ++i) {
        engine::Input::PressKey({engine::Key::Escape});
        Frames(1);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"quit", "quit"}));
}

// ---------------------------------------------------------------- bars

TEST_F(LobbyScreenTest, TheTopBarFollowsTheRecordAndEndsOnTheLatestChips) {
    // The record is filled before the lobby opens, so the bar starts at 1,000 with no count
    // running.
    SetChips(1000);
    SetLevel(4);
    OpenLobby();
    const std::string chips = std::string(kLobby) + "/TopBarAddTo/TopBar/Item_Chips/ChipsInventory";
    const std::string power = std::string(kLobby) + "/TopBarAddTo/TopBar/Item_Powerups/powerInventory";
    EXPECT_EQ(TextAt(chips), "1,000");
    EXPECT_EQ(TextAt(std::string(kLobby) + "/TopBarAddTo/TopBar/HeadGroup/Process/LevelText"), "Lv.4");
    EXPECT_FALSE(Shown(std::string(kLobby) + "/TopBarAddTo/TopBar/GoBackBtn"));
    // +500 with the message counts up over 1.2 s.
    data::RecordManager::Instance().AddChips(500, true);
    Step(0.6);
    // Chips() is the number on display at this moment. Halfway through the count it must lie
    // strictly between the two amounts; its exact value is left open.
    const int64_t midway = Lobby()->topBar->Chips();
    EXPECT_GT(midway, 1000);
    EXPECT_LT(midway, 1500);
    // A newer change stops that count: the display ends on the record, not on 1,500.
    data::RecordManager::Instance().AddChips(-300, true);
    // The record holds 1000 + 500 - 300 = 1200, and 1.3 s outlasts a new count of 1.2 s.
    Step(1.3);
    EXPECT_EQ(TextAt(chips), "1,200");
    // A change without the message leaves the display as it is.
    data::RecordManager::Instance().AddChips(50, false);
    Step(1.3);
    // The record is at 1,250 by now, so an equal 1,200 shows that the bar waits for a message and
    // does not poll.
    EXPECT_EQ(TextAt(chips), "1,200");
    // Power-ups: the total of every kind, at once.
    const int before = data::RecordManager::Instance().GetPowerUpsAmount();
    data::RecordManager::Instance().PutInPowerupsInInventory(data::ObjectType::DoubleXp, 4, true);
    // No frame runs before this check, so the label must change within the call that adds the 4.
    EXPECT_EQ(TextAt(power), std::to_string(before + 4));
}

TEST_F(LobbyScreenTest, ABackBarHidesTheSettingsButtonAndRunsItsBackAction) {
    OpenLobby();
    int backs = 0;
    engine::GameObject* screen = engine::GameObject::Create("OtherScreen", framework::UIManager::UIRoot());
    // Anchors at opposite corners with no size delta stretch the screen over the whole UI root,
    // which gives the bar a full-size parent.
    screen->Rect().SetAnchors({0, 0}, {1, 1});
    screen->Rect().SetSizeDelta({0, 0});
    // The action captures backs by reference, so the tap on the bar has to come while this test's
    // local is alive.
    lobby::TopBar* bar = lobby::TopBar::LoadTopBar(screen, lobby::TopBar::TopBarType::Back, [&backs] { ++backs; });
    ASSERT_NE(bar, nullptr);
    Frames(1);
    EXPECT_FALSE(bar->_setting->gameObject()->ActiveSelf());
    // Calls the hidden button's handler directly: on a back bar even that must not open the
    // settings.
    bar->OnSettingClick();
    EXPECT_EQ(framework::UIManager::Instance()->Find(framework::UIPanelType::SettingPanel), nullptr);
    Tap(bar->_goBackBtn->gameObject()->Path());
    EXPECT_EQ(backs, 1);
}

TEST_F(LobbyScreenTest, TheGooseButtonAsksToFindAnEggAndOpensTheGooseScreenOnceThereIsOne) {
    OpenLobby();
    const std::string button = std::string(kLobby) + "/BottomBar/RightBG/GooseBtn";
    EXPECT_TRUE(Shown(button + "/Egg/FindEgg"));
    Tap(button);
    Frames(2);
    // Without an egg the tap must not bring up the goose screen.
    EXPECT_EQ(framework::UIManager::Instance()->Find(framework::UIPanelType::HatchFeedPanel), nullptr);
    // An egg found in a round: the next lobby shows the warm egg, and the button opens the screen.
    goose::GooseryManager::Instance()->OnGetEggCreat();
    // The goose screen is closed here and again after the lobby reopens, so that the tap below,
    // and not an earlier opening, accounts for the panel found at the end.
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::HatchFeedPanel);
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::LobbyPanel);
    Frames(1);
    OpenLobby();
    framework::UIManager::Instance()->CloseQuick(framework::UIPanelType::HatchFeedPanel);
    Frames(1);
    EXPECT_FALSE(Shown(button + "/Egg/FindEgg"));
    EXPECT_TRUE(Shown(button + "/Egg/NormalEgg"));
    EXPECT_FALSE(Shown(button + "/Egg/FrozenEgg"));
    Tap(button);
    Frames(2);
    EXPECT_NE(framework::UIManager::Instance()->Find(framework::UIPanelType::HatchFeedPanel), nullptr);
    EXPECT_TRUE(static_cast<bool>(goose::HatchFeedPanel::onClosePane()));
}

// Pictures of every page, when a folder is given.
TEST_F(LobbyScreenTest, Screenshots) {
    SetLevel(12);
    SetChips(12500);
    OpenLobby();
    const int pages = Pager()->PageCount();
    for (int page = 0; page < pages; ++page) {
        Pager()->ShowPage(page);
        // One second lets the strip come to rest before the picture is taken.
        Step(1);
        Shot("lobby_page" + std::to_string(page));
    }
    // Holds the test to a result of its own beside the pictures: ShowPage has walked the pager to
    // the last page.
    EXPECT_EQ(LobbyRoomPageCtrl::currentPageIndex(), pages - 1);
}

}  // namespace
}  // namespace lobby_test
