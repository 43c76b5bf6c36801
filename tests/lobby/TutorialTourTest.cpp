// The first-run tour played end to end by tapping what each step highlights, and each overlay's
// own rules: when it takes a tap, how often, and what runs how much later.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/rules/GameCore.h"
#include "core/views/LC_CardBase.h"
#include "core/views/LC_Cell.h"
#include "core/cards/Card.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "lobby/main/StageCardItem.h"
#include "lobby/main/TopBar.h"
#include "lobby/tutorial/GuideEndGameUI.h"
#include "lobby/tutorial/GuideHintCloseUI.h"
#include "lobby/tutorial/GuideHintShopUI.h"
#include "lobby/tutorial/GuideManager.h"
#include "screens/bet/BetPanel.h"
#include "screens/play/GamePanel.h"
#include "screens/summary/SummaryPanel.h"
#include "tests/lobby/LobbyTestSupport.h"

using data::RecordManager;
using lobby::GuideManager;

namespace {

constexpr const char* kRoot = "Canvas/UIRoot/";

class TutorialTourTest : public lobby_test::LobbyTest {
protected:
    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static int Index() { return Guide().GuideIndex(); }
    static std::string At(const std::string& path) { return kRoot + path; }

    // Steps the game until the node is shown and a tap would reach it (and, for a button, it
    // takes taps), then taps it. False when that does not happen within `seconds`.
    // With `shot`, the frame just before the tap is saved under that name (QUINDLE_SCREENSHOTS).
    bool TapWhenReady(const std::string& path, double seconds = 30, const std::string& shot = "") {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (Ready(path)) {
                // It stands still: a moving frame would not be tapped by a player either.
                const engine::Vector2 before = engine::UiTestDriver::CentreOf(*Node(At(path)));
                Step(0.05);
                if (Ready(path) && engine::UiTestDriver::CentreOf(*Node(At(path))) == before) {
                    if (!shot.empty()) Shot(shot);
                    return engine::UiTestDriver::Tap(At(path));
                }
            }
            Step(0.1);
        }
        return false;
    }
    bool Ready(const std::string& path) {
        engine::GameObject* node = Node(At(path));
        if (!node || !node->ActiveInHierarchy() || !engine::UiTestDriver::IsTappable(At(path))) return false;
        const auto* button = node->GetComponent<engine::Button>();
        return !button || button->IsInteractable();
    }
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds && !done(); waited += 0.1) Step(0.1);
        return done();
    }
    // A plain rectangle under the UI root for an overlay to point at.
    engine::RectTransform* Target(const std::string& name, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, framework::UIManager::UIRoot());
        go->Rect().SetSizeDelta(size);
        go->Rect().SetAnchoredPosition(at);
        return &go->Rect();
    }
};

TEST_F(TutorialTourTest, AFreshPlayerIsWalkedThroughTheFirstRoundAndEndsWithStageOneOpen) {
    Guide().SetGuideIndex(0);
    SetChips(1000);
    OpenLobby();
    ASSERT_TRUE(TapWhenReady("GuideNPCHintUI/Bubble/Yes", 30, "tour-0-greeting"));
    EXPECT_EQ(Index(), 1);

    ASSERT_TRUE(TapWhenReady("GuideHintLobbyUI/HollowOutTf", 30, "tour-1-stage-card"));
    EXPECT_EQ(Index(), 2);
    // The first visit of the mode shows its tips first; their close hint acts as the close button.
    ASSERT_TRUE(TapWhenReady("GuideHintCloseUI/HollowOutTf", 30, "tour-tips-close-hint"));
    ASSERT_TRUE(TapWhenReady("GuideHintBetPanelUI/HollowOutTf", 30, "tour-2-play"));
    EXPECT_EQ(Index(), 3);

    // The round calls card 0's middle column without the free centre, top to bottom.
    ASSERT_TRUE(WaitFor([] { return screens::GamePanel::instance.Get() != nullptr; }, 10));
    std::vector<int> column;
    for (int row : {0, 1, 3, 4}) {
        core::LC_Cell* cell = screens::GamePanel::instance->GetLC_Card(0)->GetLC_Cell(row, 2);
        ASSERT_NE(cell, nullptr);
        column.push_back(cell->GetCellData()->CellId);
    }
    for (size_t daub = 0; daub < column.size(); ++daub) {
        ASSERT_TRUE(TapWhenReady("GuideHintGamePanelUI/HollowOutTf", 30, "tour-3-daub-" + std::to_string(daub)))
            << "daub " << daub;
        // The overlay steps aside while the round goes on to the next ball.
        ASSERT_TRUE(WaitFor([this] { return !Shown(At("GuideHintGamePanelUI")); }, 2)) << "daub " << daub;
    }
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(core::GameCore::Instance()->calledBallList, column);
    for (int row : {0, 1, 3, 4})
        EXPECT_TRUE(screens::GamePanel::instance->GetLC_Card(0)->GetLC_Cell(row, 2)->GetCellData()->Lighten) << row;

    ASSERT_TRUE(WaitFor([this] { return Ready("GuideEndGameUI/OkBtn"); }, 10));
    ASSERT_TRUE(TapWhenReady("GuideEndGameUI/OkBtn", 30, "tour-4-bingo"));
    EXPECT_EQ(Index(), 5);

    // The counters tour waits for the end of the summary's show; its second tap gives the
    // summary its buttons back.
    ASSERT_TRUE(WaitFor([this] { return Ready("GuideHintShopUI/ClickBtn"); }, 60));
    ASSERT_TRUE(TapWhenReady("GuideHintShopUI/ClickBtn", 30, "tour-5-power-ups"));
    ASSERT_TRUE(WaitFor([this] { return !Ready("GuideHintShopUI/ClickBtn"); }, 2));
    ASSERT_TRUE(TapWhenReady("GuideHintShopUI/ClickBtn", 30, "tour-5-chips"));
    ASSERT_TRUE(WaitFor([this] { return Index() == 6 && Shown(At("SummaryPanel/Board/FunBtnGroup/LobbyBtn")); }, 5));
    // The summary's first close hint points at its Lobby button and acts as it.
    ASSERT_TRUE(TapWhenReady("GuideHintCloseUI/HollowOutTf", 30, "tour-summary-close-hint"));
    for (double waited = 0; waited < 10 && !Shown(At("GuideEndAllUI")); waited += 0.1) {
        if (Shown("HouseAd/CloseBtn")) engine::UiTestDriver::Tap("HouseAd/CloseBtn");
        Step(0.1);
    }

    ASSERT_TRUE(TapWhenReady("GuideEndAllUI/ShowText/TexBox/NextBtn/NextBtnImage", 30, "tour-6-new-stage"));
    EXPECT_TRUE(lobby::StageCardItem::IsStageOpen(1)) << "stage 1 opens when the frame reaches it";
    ASSERT_TRUE(TapWhenReady("GuideEndAllUI/ShowText/TexBox/OkBtn/OkBtnImage", 30, "tour-6-good-luck"));
    EXPECT_EQ(Index(), 7);
    Step(1);
    EXPECT_FALSE(Shown(At("GuideEndAllUI")));
    EXPECT_EQ(RecordManager::Instance().m_kCashAsset.PlayerLevel, 1);
    EXPECT_TRUE(lobby::StageCardItem::IsStageOpen(1));
}

TEST_F(TutorialTourTest, TheClosingStepWaitsWhileTheBetScreenCoversTheLobby) {
    Guide().SetGuideIndex(6);
    SetChips(1000);
    // The summary's Continue opens the lobby and the bet screen over it.
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::LobbyPanel);
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::BetPanel);
    Step(3);
    ASSERT_NE(screens::BetPanel::instance.Get(), nullptr);
    EXPECT_FALSE(Shown(At("GuideEndAllUI"))) << "its frame would point at a card under the bet screen";
    EXPECT_EQ(Index(), 6);
    framework::UIManager::Instance()->Close(framework::UIPanelType::BetPanel, false);
    ASSERT_TRUE(WaitFor([] { return Shown(At("GuideEndAllUI")); }, 5)) << "back in the lobby it opens";
    EXPECT_EQ(Index(), 6);
}

TEST_F(TutorialTourTest, TheStageCardFrameTakesOneTapOnlyOnceItHasArrivedAndTapsTheCardHalfASecondLater) {
    Guide().SetGuideIndex(1);
    OpenLobby();  // a run left at step 1 gets the card's highlight again
    ASSERT_TRUE(Shown(At("GuideHintLobbyUI")));
    Step(0.3);
    engine::UiTestDriver::Tap(At("GuideHintLobbyUI/HollowOutTf"));
    EXPECT_EQ(Index(), 1) << "the frame is still on its way";
    Step(1);
    engine::UiTestDriver::Tap(At("GuideHintLobbyUI/HollowOutTf"));
    engine::UiTestDriver::Tap(At("GuideHintLobbyUI/HollowOutTf"));
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(screens::BetPanel::instance.Get(), nullptr) << "the card is tapped 0.5 s later";
    Step(0.6);
    ASSERT_NE(screens::BetPanel::instance.Get(), nullptr);
    EXPECT_FALSE(Shown(At("GuideHintLobbyUI")));
    EXPECT_EQ(Index(), 2);
}

TEST_F(TutorialTourTest, ThePlayStepDoesNothingWhenThePlayerHasLeftTheBetScreen) {
    Guide().SetGuideIndex(2);
    RecordManager::Instance().SetKeyValue("Classictipsautohint", 1);
    OpenLobby();
    Tap(std::string(kPager) + "/Viewport/Content/Page/StageCardItem_0");
    ASSERT_TRUE(TapWhenReady("GuideHintBetPanelUI/HollowOutTf"));
    framework::UIManager::Instance()->Close(framework::UIPanelType::BetPanel, false);
    const int64_t chips = Chips();
    Step(1);
    EXPECT_EQ(screens::GamePanel::instance.Get(), nullptr);
    EXPECT_EQ(Chips(), chips);
    EXPECT_EQ(Index(), 3);
    EXPECT_FALSE(Shown(At("GuideHintBetPanelUI")));
}

TEST_F(TutorialTourTest, TheBingoBubbleShowsItsOkButtonAfterHalfASecondAndItsPictureNeverEndsTheStep) {
    Guide().SetGuideIndex(4);
    engine::GameObject* view = Guide().StartGuideStep(4);
    ASSERT_NE(view, nullptr);
    int ran = 0;
    view->GetComponent<lobby::GuideEndGameUI>()->StartGuide([&ran] { ++ran; });
    Step(0.3);
    EXPECT_FALSE(Shown(At("GuideEndGameUI/OkBtn")));
    EXPECT_FALSE(Shown(At("GuideEndGameUI/TexBox/OkImage")));
    Step(0.3);
    Tap(At("GuideEndGameUI/TexBox/OkImage"));
    Step(1);
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(ran, 0);
    Tap(At("GuideEndGameUI/OkBtn"));
    engine::UiTestDriver::Tap(At("GuideEndGameUI/OkBtn"));
    EXPECT_EQ(Index(), 5);
    EXPECT_EQ(ran, 0);
    Step(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Shown(At("GuideEndGameUI")));
}

TEST_F(TutorialTourTest, TheCountersTourNeedsTwoTapsOfItsButtonAndItsFrameNeverStrandsTheSummary) {
    Guide().SetGuideIndex(5);
    lobby::TopBar* bar = lobby::TopBar::LoadTopBar(framework::UIManager::UIRoot(), lobby::TopBar::TopBarType::Setting);
    ASSERT_NE(bar, nullptr);
    engine::GameObject* view = Guide().StartGuideStep(5);
    ASSERT_NE(view, nullptr);
    auto* tour = view->GetComponent<lobby::GuideHintShopUI>();
    int ended = 0;
    tour->InitBase([&ended] { ++ended; });
    ASSERT_TRUE(tour->StartShowPowerUps(bar));
    Step(1.0);  // the frame has arrived and the bubble shows; the button waits 0.5 s more
    EXPECT_FALSE(tour->_clickBtn->IsInteractable());
    // The frame itself does nothing (the button over it takes the taps anyway).
    tour->OnHollowOutTfClick();
    Step(0.5);
    ASSERT_TRUE(tour->_clickBtn->IsInteractable());
    Tap(At("GuideHintShopUI/ClickBtn"));
    Tap(At("GuideHintShopUI/ClickBtn"));
    EXPECT_EQ(tour->id, 1) << "one tap per bubble";
    ASSERT_TRUE(WaitFor([tour] { return tour->onceClickJustWaitSolvtion && tour->_clickBtn->IsInteractable(); }, 3));
    EXPECT_TRUE(Shown(At("GuideHintShopUI/ShowChipsText/ArrowChips/GuideArrowChips")));
    Tap(At("GuideHintShopUI/ClickBtn"));
    EXPECT_EQ(tour->id, 2);
    EXPECT_EQ(Index(), 5);
    EXPECT_EQ(ended, 0);
    Step(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Index(), 6);
    EXPECT_FALSE(Shown(At("GuideHintShopUI")));
}

TEST_F(TutorialTourTest, TheCloseHintTakesATapAtOnceRunsItsActionOnceAndGoesWithItsButton) {
    struct Case {
        bool tap;  // else the button goes away
        bool powerArrow;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        engine::RectTransform* button = Target("CloseButton", {400, 250}, {72, 72});
        lobby::GuideHintCloseUI* hint = Guide().GetGuideHintCloseUI();
        ASSERT_NE(hint, nullptr);
        int ran = 0;
        hint->StartShowHintClose(button, [&ran] { ++ran; }, c.powerArrow);
        Frames(2);
        if (c.tap) {
            // During the move already.
            Tap(At("GuideHintCloseUI/HollowOutTf"));
            EXPECT_EQ(ran, 1);
        } else {
            Step(1);
            EXPECT_TRUE(Shown(At(c.powerArrow ? "GuideHintCloseUI/GuideArrowPower" : "GuideHintCloseUI/Arrow_Image")));
            engine::Object::Destroy(button->gameObject());
        }
        Frames(3);
        EXPECT_FALSE(Shown(At("GuideHintCloseUI")));
        EXPECT_EQ(ran, c.tap ? 1 : 0);
        if (c.tap) engine::Object::Destroy(button->gameObject());
        Frames(1);
    }
}

TEST_F(TutorialTourTest, TheClosingStepOpensStageOneAsSoonAsItsFrameArrivesAndEndsOnOk) {
    Guide().SetGuideIndex(6);
    OpenLobby();
    ASSERT_TRUE(Shown(At("GuideEndAllUI")));
    EXPECT_FALSE(lobby::StageCardItem::IsStageOpen(1));
    Step(1);
    EXPECT_TRUE(lobby::StageCardItem::IsStageOpen(1));
    EXPECT_FALSE(Shown(At("GuideEndAllUI/ShowText/TexBox/NextBtn"))) << "Next comes 1.5 s later";
    ASSERT_TRUE(TapWhenReady("GuideEndAllUI/ShowText/TexBox/NextBtn/NextBtnImage"));
    EXPECT_TRUE(Shown(At("GuideEndAllUI/ShowText/TexBox/EndOfText")));
    EXPECT_FALSE(Shown(At("GuideEndAllUI/ShowText/TexBox/EndFristText")));
    ASSERT_TRUE(TapWhenReady("GuideEndAllUI/ShowText/TexBox/OkBtn/OkBtnImage"));
    EXPECT_EQ(Index(), 7);
    Step(0.6);
    EXPECT_FALSE(Shown(At("GuideEndAllUI")));
}

}  // namespace
