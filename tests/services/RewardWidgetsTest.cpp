// The rewarded-video widgets against the scriptable ad client: polling, greying and requests of
// the watch button, its grant after a reward, a widget destroyed during a video, the idle
// strategy, and the earn-chips panel's check, time-out and grant.
#include <gtest/gtest.h>

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/RegisterEngine.h"
#include "engine/ui/Image.h"
#include "framework/startup/AppConst.h"
#include "services/AdEarnUICtrl.h"
#include "services/AdsSuperManager.h"
#include "services/RegisterServices.h"
#include "services/RewardVideoBtn.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using host::AdKind;
using services::AdEarnUICtrl;
using services::AdsSuperManager;
using services::RewardVideoBtn;

// The smallest tree the widget works on: the component finds its button through the name given in
// WatchButton, and Icon is there to show the greying.
constexpr const char* kWidget = R"({"name": "Widget", "components": [{"type": "RewardVideoBtn", "WatchButton": "Watch"}],
  "children": [{"name": "Icon", "components": [{"type": "Image"}]},
               {"name": "Watch", "components": [{"type": "Image"}, {"type": "Button"}]}]})";

// Fixture of the widget tests. Ads come from the fake client, whose loadTiming decides when a
// requested video is ready, and grants are read from the player record.
class RewardWidgetsTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The layout names its components as text, so engine and service types must be registered
        // before a layout is instantiated.
        engine::RegisterEngine();
        services::RegisterServices();
    }
    engine::GameObject* PlaceWidget() {
        const auto layout = engine::Layout::Parse(kWidget, "test/Widget");
        return engine::Layout::Instantiate(*layout, nullptr);
    }
    int64_t Chips() { return data::RecordManager::Instance().m_kCashAsset.Chips; }
    // Counts the rewarded ads asked for so far. The start-up request is included, so tests compare
    // with a count taken beforehand.
    size_t RewardedRequests() const { return ads->AdsOf(AdKind::Rewarded).size(); }
};

TEST_F(RewardWidgetsTest, AFreshButtonWithNoVideoGreysItselfAndRequestsOneAMinuteApart) {
    // No load ever finishes, so the button stays without a video for the whole test.
    ads->loadTiming = host::FakeTiming::Never();
    AdsSuperManager::Instance()->Init();
    Frames(2);  // the client starts and asks for its first video
    const size_t before = RewardedRequests();
    engine::GameObject* widget = PlaceWidget();
    Frames(1);
    EXPECT_FALSE(widget->Find("Watch")->ActiveSelf());
    EXPECT_EQ(widget->Find("Icon")->GetComponent<engine::Image>()->GetColor().r, 0.5f);
    EXPECT_EQ(RewardedRequests(), before + 1);
    // The next request is due 60 s after the widget's first. The checks at about 59 s and 61 s lie
    // on either side of it.
    Run(59);
    EXPECT_EQ(RewardedRequests(), before + 1);
    Run(2);
    EXPECT_EQ(RewardedRequests(), before + 2);
}

TEST_F(RewardWidgetsTest, AWatchedVideoGrantsTwoChipsAndRequestsTheNext) {
    AdsSuperManager::Instance()->Init();
    Frames(3);
    engine::GameObject* widget = PlaceWidget();
    Frames(1);
    ASSERT_TRUE(widget->Find("Watch")->ActiveSelf());
    widget->GetComponent<RewardVideoBtn>()->OnWatchClick();
    EXPECT_FALSE(widget->Find("Watch")->ActiveSelf());
    // Changed after the click, so the video being watched is unaffected and the next one stays in
    // loading.
    ads->loadTiming = host::FakeTiming::Never();
    const size_t before = RewardedRequests();
    // The grant needs the facade's half second and a further tenth, about 0.6 s. The checks at
    // 0.55 s and 0.67 s enclose that moment: no chips yet, then two.
    Run(0.55);  // reward event, then the facade's 0.5 s
    EXPECT_EQ(Chips(), 0);
    Run(0.12);
    EXPECT_EQ(Chips(), 2);
    Frames(1);
    EXPECT_EQ(RewardedRequests(), before + 1);
}

// The reward is still on its way when the widget goes. Its pending callback must be dropped with
// it, so no chips are paid out.
TEST_F(RewardWidgetsTest, AWidgetDestroyedDuringTheVideoIsNeverTouched) {
    AdsSuperManager::Instance()->Init();
    Frames(3);
    engine::GameObject* widget = PlaceWidget();
    Frames(1);
    widget->GetComponent<RewardVideoBtn>()->OnWatchClick();
    engine::Object::Destroy(widget);
    Run(1);
    EXPECT_EQ(Chips(), 0);
}

TEST_F(RewardWidgetsTest, WithTheIdleStrategyEveryTapGrantsAfterATenthOfASecond) {
    // Set before Init, so that the facade starts with the idle strategy. The button is then ready
    // after one frame.
    framework::AppConst::Channel() = framework::GameChannel::None;
    AdsSuperManager::Instance()->Init();
    engine::GameObject* widget = PlaceWidget();
    Frames(1);
    EXPECT_TRUE(widget->Find("Watch")->ActiveSelf());
    auto* button = widget->GetComponent<RewardVideoBtn>();
    button->OnWatchClick();
    Run(0.15);
    EXPECT_EQ(Chips(), 2);
    // Gives the widget a frame to update before it is tapped again.
    Frames(1);
    button->OnWatchClick();
    Run(0.15);
    EXPECT_EQ(Chips(), 4);
}

TEST_F(RewardWidgetsTest, EarnPanelHidesItsButtonWhenNoVideoComesAndGrantsOneChipPerVideo) {
    ads->loadTiming = host::FakeTiming::Never();
    AdsSuperManager::Instance()->Init();
    Frames(1);
    engine::GameObject* panel = engine::Layout::Instantiate("Prefabs/UIPanel/EarnChipsPanel", nullptr);
    ASSERT_NE(panel, nullptr);
    auto* earn = panel->GetComponent<AdEarnUICtrl>();
    ASSERT_NE(earn, nullptr);
    engine::GameObject* watch = panel->Find("Content/WatchAd/WatchAd");
    Frames(1);
    EXPECT_FALSE(watch->ActiveSelf());
    // The panel gives up looking for a video after about six seconds.
    Run(6.1);
    EXPECT_FALSE(earn->isCheckVideo);  // timed out: polling stops
    // A video that arrives after the time-out is really there, which shows that the button stays
    // hidden because polling has stopped.
    ads->Latest(AdKind::Rewarded)->FinishLoad(true);
    Frames(2);
    EXPECT_FALSE(watch->ActiveSelf());  // not polled again until the next watch

    // Restarts the polling by hand; the video that arrived late is found within one frame.
    earn->isCheckVideo = true;  // as after a watch
    Frames(1);
    EXPECT_TRUE(watch->ActiveSelf());
    earn->OnWatchAdClick();
    EXPECT_FALSE(watch->ActiveSelf());
    // Past the 0.6 s or so between click and grant. This panel pays one chip, where the widget
    // pays two.
    Run(0.7);
    EXPECT_EQ(Chips(), 1);
    Run(1.0);  // 1 s after the grant: a new request and a new check
    EXPECT_TRUE(earn->isCheckVideo);
}

}  // namespace
