// The Chartboost receiver: event codes sent by the host activity to the manager object, their
// effect on the flags and receivers, and codes that are not numbers.
#include <gtest/gtest.h>

#include "host/HostInbox.h"
#include "host/HostPlatform.h"
#include "services/ChartboostController.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using services::ChartboostController;

class ChartboostTest : public services_test::ServicesTest {
protected:
    ChartboostController& Controller() { return *ChartboostController::Instance(); }
    void Send(const std::string& code) {
        host::HostInbox::PostMessage("[GameManager]", "OnChartboostEventBack", code);
        Frames(1);
    }
};

TEST_F(ChartboostTest, EventCodesSetTheFlagsAndRunTheReceivers) {
    Controller().InitAds();
    std::vector<std::string> heard;
    Controller().LoadRewardVideoAd([&heard](bool ok) { heard.push_back(ok ? "load ok" : "load failed"); });
    Controller().ShowVideoRewardAd([&heard](bool ok) { heard.push_back(ok ? "shown" : "not shown"); });
    Controller().onCloseIntersAd = [&heard] { heard.push_back("closed"); };
    EXPECT_EQ(activity->CountOf("RequestVideo"), 1u);
    EXPECT_EQ(activity->CountOf("ShowVideo"), 1u);

    Send("1");
    EXPECT_TRUE(Controller().RewardVideoIsLoad());
    Send("0");
    EXPECT_FALSE(Controller().RewardVideoIsLoad());
    Send("5");
    EXPECT_TRUE(Controller().InterstitialAdIsLoad());
    Send("4");
    EXPECT_FALSE(Controller().InterstitialAdIsLoad());
    Send("3");  // the show receiver stays set after a failure
    Send("2");  // and is cleared after a success
    Send("2");
    Send("6");
    Send("abc");
    Send("");
    Send("99");
    EXPECT_EQ(heard, (std::vector<std::string>{"load ok", "load failed", "not shown", "shown", "closed"}));
    EXPECT_EQ(ChartboostController::NameOf(5), "InterAdLoadSucess");
    EXPECT_EQ(ChartboostController::NameOf(42), "42");
}

TEST_F(ChartboostTest, WithoutAnActivityNothingIsCalledAndNothingBreaks) {
    host::HostPlatform::ProvideActivity(nullptr);
    Controller().InitAds();
    EXPECT_FALSE(Controller().cbInited());
    Controller().LoadInterstitialAd();
    Controller().ShowInterstitialAd();
    EXPECT_TRUE(activity->Calls().empty());
}

}  // namespace
