// The chips reward popup, the golden-egg screen, the collect effect and the collect-item tip:
// what they book and show, and that their callbacks never reach a screen that is gone.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/RecordManager.h"
#include "engine/ui/Text.h"
#include "framework/managers/MessageCenter.h"
#include "framework/managers/MessageType.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/effects/CollectEffectAnim.h"
#include "screens/effects/ColloectItemTipPanel.h"
#include "screens/popups/ReceiveChipsPanel.h"
#include "screens/popups/SmashEggPanel.h"
#include "screens/widgets/TopBarHooks.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using framework::UIManager;
using framework::UIPanelType;
using screens::ReceiveChipsPanel;

using InGamePopups = PlayScreenTest;

// A stand-in for the screen that opens a popup: callbacks bound to it die with it.
engine::GameObject* MakeOpener() { return engine::GameObject::Create("Opener"); }

TEST_F(InGamePopups, AChipsRewardIsBookedWithoutTheChipsMessageShownGroupedAndSaved) {
    const auto& save = data::RecordManager::Instance().RecordPath_CashAsset();
    // The old save is removed first, so a file found at the end was written by this reward.
    std::filesystem::remove(save);
    int chipsMessages = 0;
    engine::GameObject* listener = MakeOpener();
    // The listener is bound to an object that lives through the test, so a count of 0 means that
    // no message was sent and not that the listener had died.
    framework::MessageCenter::AddMsgListener(framework::MessageType::MsgInfo_CashAsset_ChipsChange,
                                             engine::Delegate<void(const framework::KeyValuesUpdate*)>::Lambda(
                                                 [&](const framework::KeyValuesUpdate*) { ++chipsMessages; }, listener));
    const int64_t before = Chips();
    // Kind 1 is chips, and the amount is booked when the popup opens, without waiting for the
    // confirm button.
    ReceiveChipsPanel* popup = ReceiveChipsPanel::OpenReceivePanel({1, 1500}, {});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->uiText_detail->GetText(), "1,500");
    EXPECT_TRUE(popup->uiGObj_chips->ActiveSelf());
    EXPECT_FALSE(popup->uiGObj_coins->ActiveSelf());
    EXPECT_EQ(Chips(), before + 1500);
    EXPECT_EQ(chipsMessages, 0);
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(InGamePopups, CoinsAndFractionalKindsOnlyShowAndNegativeOrBrokenAmountsTakeNothing) {
    struct Case {
        float kind, amount;
        bool coins;
        int64_t chipsAdded;
        const char* shown;
    };
    // The shown text and the booked amount are separate: -40 is shown as it is but books 0, and a
    // value that is not a number is shown and booked as 0.
    const Case cases[] = {
        {0, 2500, true, 0, "2,500"},
        {0.5f, 300, true, 0, "300"},      // the kind is truncated: coins
        {2, 99.9f, false, 99, "99"},      // any kind but 0 is chips; the amount is truncated
        {1, -40, false, 0, "-40"},        // refused: a reward never takes chips
        {1, std::nanf(""), false, 0, "0"},
    };
    for (const Case& c : cases) {
        // Removed for each case, so the check below proves that opening the popup saves even when
        // no chips are booked.
        std::filesystem::remove(data::RecordManager::Instance().RecordPath_CashAsset());
        const int64_t before = Chips();
        ReceiveChipsPanel* popup = ReceiveChipsPanel::OpenReceivePanel({c.kind, c.amount}, {});
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->uiGObj_coins->ActiveSelf(), c.coins) << c.kind;
        EXPECT_EQ(popup->uiText_detail->GetText(), c.shown);
        EXPECT_EQ(Chips() - before, c.chipsAdded);
        EXPECT_TRUE(std::filesystem::exists(data::RecordManager::Instance().RecordPath_CashAsset()));
        // Confirming closes the popup, so the next case starts without the old one.
        popup->OnClickConfirmBtn();
        Step();
    }
}

TEST_F(InGamePopups, ConfirmRunsTheCallbackOnceAndRemovesThePopupButNotAfterTheOpenerIsGone) {
    int calls = 0;
    engine::GameObject* opener = MakeOpener();
    ReceiveChipsPanel* popup = ReceiveChipsPanel::OpenReceivePanel({1, 10}, engine::Delegate<void()>::Lambda([&] { ++calls; }, opener));
    ASSERT_TRUE(popup);
    // The reference turns empty when the object is destroyed, so it can be tested after the popup
    // is gone, unlike a plain pointer.
    const engine::Ref<engine::GameObject> view = popup->gameObject();
    Tap(view->Find("Content/ConfirmBtn"));
    // The popup is removed only in the following step, so this call still reaches a living object
    // and must not run the callback again.
    popup->OnClickConfirmBtn();  // a second tap in the same frame
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(view);

    popup = ReceiveChipsPanel::OpenReceivePanel({1, 10}, engine::Delegate<void()>::Lambda([&] { ++calls; }, opener));
    // The opener goes while the popup is still open. The callback is bound to it, so confirming
    // then closes the popup without a call.
    engine::Object::Destroy(opener);
    Step();
    popup->OnClickConfirmBtn();
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(InGamePopups, TheGoldenEggShowsTheRecordsEggAmountsStaysClosedAndClosesByButtonOrBack) {
    std::function<void()> back;
    // The hook keeps the bar's back action, so the test can call it at moments of its choice, even
    // after the screen has closed.
    screens::TopBarHooks::Get().LoadBackTopBar = [&](engine::GameObject* parent, std::function<void()> onBack) {
        back = std::move(onBack);
        return engine::GameObject::Create("TopBar", parent);
    };
    screens::SmashEggPanel* panel = screens::SmashEggPanel::PushPanel();
    ASSERT_TRUE(panel);
    Step();
    EXPECT_EQ(panel->_text_CoinNum->GetText(), "2,000");
    EXPECT_EQ(panel->_text_ChipsNum->GetText(), "25");
    EXPECT_TRUE(panel->_TopBar);
    // The open button leaves the egg closed: _close stays on and _open stays off.
    Tap(panel->_openBtn->gameObject());
    Step();
    EXPECT_TRUE(panel->_close->ActiveSelf());
    EXPECT_FALSE(panel->_open->ActiveSelf());

    Tap(panel->_closeBtn->gameObject());
    Step(3);
    EXPECT_FALSE(UIManager::Instance()->Find(UIPanelType::SmashEggPanel));
    back();  // the bar's back action outliving the screen does nothing
    Step();

    panel = screens::SmashEggPanel::PushPanel();
    Step();
    // The back action starts the same closing as the button: _finishing is set at once and the
    // panel is gone a few steps later.
    back();
    EXPECT_TRUE(panel->_finishing);
    Step(3);
    EXPECT_FALSE(UIManager::Instance()->Find(UIPanelType::SmashEggPanel));
}

TEST_F(InGamePopups, TheCollectEffectHandsOverTheSmallPictureAfterItsFlightAndRemovesItself) {
    std::vector<std::string> got;
    std::vector<double> at;
    engine::GameObject* opener = MakeOpener();
    // One callback serves the three effects below, so the list and the times keep growing over the
    // whole test.
    auto collected = screens::CollectEffectAnim::OnCollected::Lambda(
        [&](const std::string& sprite) {
            got.push_back(sprite);
            at.push_back(Now());
        },
        opener);
    const double start = Now();
    screens::CollectEffectAnim* effect =
        screens::CollectEffectAnim::ShowOneCellCollect(UIManager::UIRoot(), {300, 300}, {1200, 700}, 2, collected);
    ASSERT_TRUE(effect);
    const engine::Ref<engine::GameObject> view = effect->gameObject();
    // The number 2 picks both pictures: the large one shown here and the small one handed over at
    // the end.
    EXPECT_EQ(effect->_burnImage->Sprite(), "Collect/collection_2");
    Step(8);  // 2 s
    EXPECT_TRUE(got.empty());
    Step(4);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "Collect/collectionSmall_2");
    // The effect takes about 2.58 s. Time moves in steps of 0.25 s, so the callback can come up to
    // one step late, hence the tolerance of 0.26.
    EXPECT_NEAR(at[0] - start, 2.58, 0.26);
    EXPECT_FALSE(view);

    // No pictures of that number: the whole effect still runs and hands over no sprite.
    screens::CollectEffectAnim::ShowOneCellCollect(UIManager::UIRoot(), {300, 300}, {1200, 700}, 77, collected);
    // 12 steps are 3 s, enough for the whole flight.
    Step(12);
    // The callback still comes, with an empty name, so receivers must be able to take one.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], "");

    // The opener gone first: the effect ends without calling it.
    const engine::Ref<engine::GameObject> orphan =
        screens::CollectEffectAnim::ShowOneCellCollect(UIManager::UIRoot(), {300, 300}, {1200, 700}, 1, collected)->gameObject();
    // The opener goes before the flight ends. The count stays at 2, yet the effect still removes
    // itself.
    engine::Object::Destroy(opener);
    Step(12);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_FALSE(orphan);
}

TEST_F(InGamePopups, TheTipPanelsFirstFlagIsStoredAndItsDemonstrationRunsOnlyOnce) {
    using screens::ColloectItemTipPanel;
    // Without a stored value the flag reads as true, so the first automatic showing is due.
    EXPECT_TRUE(ColloectItemTipPanel::FirstAuto());
    ColloectItemTipPanel::SetFirstAuto(false);
    EXPECT_FALSE(ColloectItemTipPanel::FirstAuto());
    ColloectItemTipPanel::SetFirstAuto(true);
    EXPECT_TRUE(ColloectItemTipPanel::FirstAuto());

    engine::GameObject* go = UIManager::Instance()->OpenUI(UIPanelType::ColloectItemTipPanel);
    ASSERT_TRUE(go);
    Step();
    auto* panel = go->GetComponent<ColloectItemTipPanel>();
    EXPECT_FALSE(panel->_card_Colloect->ActiveSelf());
    panel->StartShowAnim();  // doProgess is off: nothing
    EXPECT_FALSE(panel->doProgess);
    // The flag allows one demonstration: StartShowAnim clears it as it starts, so a further call
    // without setting it again does nothing.
    panel->doProgess = true;
    panel->StartShowAnim();
    EXPECT_FALSE(panel->doProgess);
    // 80 steps are 20 s. The panel has no card view here, so its animation must cope without one.
    Step(80);  // past the whole demonstration and several idle loops, without a card view
    Tap(panel->_close->gameObject());
    Step(3);
    EXPECT_FALSE(UIManager::Instance()->Find(UIPanelType::ColloectItemTipPanel));
}

}  // namespace
}  // namespace screens_test
