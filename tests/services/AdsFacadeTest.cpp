// The ads facade against the scriptable ad client: the continue rule, the purchase and close-ads
// switches, rewarded-video grants and their timing, reloads, the idle strategy and the
// developer shortcut.
#include <gtest/gtest.h>

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "framework/startup/AppConst.h"
#include "services/AdsSuperManager.h"
#include "services/GoogleAdMobController.h"
#include "tests/services/ServicesTestSupport.h"

namespace {
using framework::AppConst;
using host::AdKind;
using services::AdsSuperManager;
using services::GoogleAdMobController;

class AdsFacadeTest : public services_test::ServicesTest {
protected:
    AdsSuperManager& Ads() { return *AdsSuperManager::Instance(); }
    // Starts the facade and lets the client start and load its first ads.
    void StartAds() {
        Ads().Init();
        Frames(3);
    }
    // Sums over the ads the fake client still holds in its list, so a test that clears the list
    // also starts this count from zero.
    int InterstitialShows() const {
        int shows = 0;
        for (const auto& ad : ads->AdsOf(AdKind::Interstitial)) shows += ad->shows;
        return shows;
    }
    // A success adds 1 and a failure adds 100, so a total of 1 proves one success and no failure,
    // and 0 proves that the callback did not run at all. With an owner, the callback is dropped
    // once that object is destroyed.
    AdsSuperManager::VideoCallback Grant(int& grants, const engine::Object* owner = nullptr) {
        return AdsSuperManager::VideoCallback::Lambda([&grants](bool ok) { grants += ok ? 1 : 100; }, owner);
    }
};

TEST_F(AdsFacadeTest, ContinueShowsOnTheSecondContinueWithAnAdLoadedAndAlwaysRunsTheAction) {
    StartAds();
    int actions = 0;
    auto action = [&actions] { ++actions; };
    ASSERT_TRUE(Ads().InterAdIsLoad());

    EXPECT_FALSE(Ads().OnBingoClickContinue(action));  // first continue of a run: never an ad
    EXPECT_EQ(InterstitialShows(), 0);
    // The count goes from 1 to 2 here, and with an ad loaded that is enough to show it and set the
    // count back to 0.
    EXPECT_TRUE(Ads().OnBingoClickContinue(action));
    EXPECT_EQ(InterstitialShows(), 1);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(Ads().continueBingoTimer, 0);

    // The shown ad is used up; the next continue requests one and the count keeps growing.
    EXPECT_FALSE(Ads().OnBingoClickContinue(action));
    ads->loadResult = host::FakeMobileAds::Load::Failed;
    EXPECT_FALSE(Ads().OnBingoClickContinue(action));  // nothing loaded: no reset
    EXPECT_EQ(Ads().continueBingoTimer, 2);
    // Lets the answers still pending arrive before the client is told to succeed again, so the
    // request below is the one that brings the ad.
    Frames(2);
    ads->loadResult = host::FakeMobileAds::Load::Loaded;
    Ads().LoadInterAd();
    Frames(2);
    // The count was left at 2 for want of an ad, so this continue shows one as soon as it is
    // loaded. The action ran on all five continues, with or without an ad.
    EXPECT_TRUE(Ads().OnBingoClickContinue(action));
    EXPECT_EQ(InterstitialShows(), 2);
    EXPECT_EQ(actions, 5);
}

TEST_F(AdsFacadeTest, ShowInterAdWithAdsSwitchedOffRunsTheActionOnceAndShowsNothing) {
    struct Case { const char* name; bool forbidden; bool closeAds; };
    for (const Case c : {Case{"bought", true, false}, Case{"closed build", false, true}}) {
        SCOPED_TRACE(c.name);
        NewRun();
        // Drops the ads of the previous case, which would otherwise be counted among this case's
        // requests and shows.
        ads->ads.clear();
        AppConst::IsCloseAds() = c.closeAds;
        data::RecordManager::Instance().SetForbiddenAds(c.forbidden);
        StartAds();
        // Taken after the start, so that only requests made by the calls below can change the
        // number.
        const size_t requests = ads->ads.size();
        int actions = 0;
        Ads().ShowInterAd([&actions] { ++actions; });
        EXPECT_EQ(actions, 1);
        Ads().LoadInterAd();
        Ads().OnBingoClickContinue([&actions] { ++actions; });
        Ads().OnBingoClickContinue([&actions] { ++actions; });
        EXPECT_EQ(actions, 3);
        EXPECT_EQ(InterstitialShows(), 0);
        EXPECT_EQ(ads->ads.size(), requests);  // no new requests either
    }
}

TEST_F(AdsFacadeTest, ClosedAdsStartNoAdClientAndNeverGrantAVideo) {
    AppConst::IsCloseAds() = true;
    StartAds();
    EXPECT_EQ(ads->initializeCalls, 0);
    EXPECT_TRUE(activity->Calls().empty());  // Chartboost not started either
    int grants = 0;
    Ads().LoadVideoAD();
    Ads().PlayVideoAD(Grant(grants));
    Run(2);
    EXPECT_EQ(grants, 0);
}

TEST_F(AdsFacadeTest, RewardIsGrantedHalfASecondAfterTheRewardEventAndOnlyThen) {
    StartAds();
    ASSERT_TRUE(Ads().VideoAdIsLoadOk());
    int grants = 0;
    Ads().PlayVideoAD(Grant(grants));
    Frames(1);  // the reward event arrives at the next delivery
    EXPECT_EQ(grants, 0);
    // The delay counts from the reward event, not from the call to play: 0.4 s is still short of
    // the half second, and the next 0.2 s brings it to 0.6 s.
    Run(0.4);
    EXPECT_EQ(grants, 0);
    Run(0.2);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(Ads().VideoAdIsLoadOk());  // used up until reloaded
    Ads().PlayVideoAD(Grant(grants));        // nothing loaded: nothing at all
    Run(1);
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsFacadeTest, NoGrantWhenTheVideoClosesEarlyFailsOrItsOwnerIsGone) {
    using Show = host::FakeMobileAds::Show;
    for (Show show : {Show::CloseEarly, Show::FailToShow}) {
        ads->showResult = show;
        Ads().Init();
        // The second pass needs its own load, because the first used its video up and a repeated
        // Init in the same run does not start the facade again.
        Ads().LoadVideoAD();
        Frames(3);
        int grants = 0;
        Ads().PlayVideoAD(Grant(grants));
        Run(1);
        EXPECT_EQ(grants, 0);
    }
    ads->showResult = Show::RewardThenClose;
    Ads().LoadVideoAD();
    Frames(2);
    auto* owner = engine::GameObject::Create("Screen");
    int grants = 0;
    Ads().PlayVideoAD(Grant(grants, owner));
    Frames(1);
    // The reward event has arrived but its half second is still running. Destroying the owner in
    // that gap must drop the grant that is already on its way.
    engine::Object::Destroy(owner);
    Run(1);
    EXPECT_EQ(grants, 0);
}

TEST_F(AdsFacadeTest, EachVideoRunsItsOwnHandlerAndARepeatedRewardEventGrantsAgain) {
    ads->showResult = host::FakeMobileAds::Show::RewardTwice;
    StartAds();
    int first = 0, second = 0;
    Ads().PlayVideoAD(Grant(first));
    Run(1);
    // Two reward events give two grants of 1 each. The handler therefore has to stay set after the
    // first event.
    EXPECT_EQ(first, 2);
    ads->showResult = host::FakeMobileAds::Show::RewardThenClose;
    Ads().LoadVideoAD();
    Frames(2);
    Ads().PlayVideoAD(Grant(second));
    Run(1);
    // Still 2, so the second video's reward did not reach the handler left from the first.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsFacadeTest, ReloadsKeepALoadedAdAndReplaceOneStillLoading) {
    StartAds();
    auto& controller = *GoogleAdMobController::Instance();
    const auto loadedInterstitial = controller.interstitialAd;
    Ads().LoadInterAd();
    EXPECT_EQ(controller.interstitialAd, loadedInterstitial);

    // From here a load stays open until the test ends it with FinishLoad, which makes it possible
    // to reload in the middle of one.
    ads->loadTiming = host::FakeTiming::Never();
    Ads().PlayVideoAD(AdsSuperManager::VideoCallback{});  // uses the loaded video up
    Frames(1);
    Ads().LoadVideoAD();
    const auto loading = ads->Latest(AdKind::Rewarded);
    Ads().LoadVideoAD();  // reload during the load
    EXPECT_TRUE(loading->destroyed());
    EXPECT_NE(ads->Latest(AdKind::Rewarded), loading);
    loading->FinishLoad(true);  // a late answer for the dropped request changes nothing
    EXPECT_FALSE(Ads().VideoAdIsLoadOk());
    ads->Latest(AdKind::Rewarded)->FinishLoad(true);
    EXPECT_TRUE(Ads().VideoAdIsLoadOk());
}

TEST_F(AdsFacadeTest, LoadVideoCallbackRunsAtOnceOnGoogleAndNotOnTheIdleStrategy) {
    ads->loadTiming = host::FakeTiming::Never();
    Ads().Init();
    int calls = 0;
    // No load can finish here, yet the callback has run by the time the call returns. It says that
    // the request was made, not that a video is ready.
    Ads().LoadVideoAD([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);

    // Init works once per run, so the channel can only take effect in a new run, and it has to be
    // set before Init.
    NewRun();
    AppConst::Channel() = framework::GameChannel::Amazon;
    Ads().Init();
    Ads().LoadVideoAD([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsFacadeTest, IdleStrategyCountsAdsAsShownAndGrantsVideosAtOnce) {
    AppConst::Channel() = framework::GameChannel::None;
    Ads().Init();
    EXPECT_EQ(ads->initializeCalls, 0);
    int actions = 0;
    EXPECT_FALSE(Ads().OnBingoClickContinue([&actions] { ++actions; }));
    EXPECT_TRUE(Ads().OnBingoClickContinue([&actions] { ++actions; }));
    EXPECT_EQ(Ads().continueBingoTimer, 0);
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(Ads().VideoAdIsLoadOk());
    int grants = 0;
    Ads().PlayVideoAD(Grant(grants));
    // No frame has passed since the call: unlike a real video, the idle strategy grants without
    // the half-second delay.
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsFacadeTest, FreeVideosOnlyWithTheDeveloperSwitch) {
    ads->loadTiming = host::FakeTiming::Never();
    AppConst::DebugMode() = true;
    Ads().Init();
    int grants = 0;
    Ads().PlayVideoAD(Grant(grants));
    EXPECT_EQ(grants, 0);  // debug mode alone grants nothing without an ad

    services::ServiceSettings settings;
    settings.developerShortcuts = true;
    // The switch works without another Init. Debug mode is still on from above, so this shows the
    // two together granting a video while no ad is loaded.
    UseSettings(settings);
    EXPECT_TRUE(Ads().VideoAdIsLoadOk());
    Ads().PlayVideoAD(Grant(grants));
    EXPECT_EQ(grants, 1);
}

TEST_F(AdsFacadeTest, InitRunsOncePerRunAndStartsChartboostThenTheAdClient) {
    Ads().Init();
    Ads().Init();
    EXPECT_EQ(ads->initializeCalls, 1);
    ASSERT_EQ(activity->CountOf("InitChartBoost"), 1u);
    const auto args = activity->CallsOf("InitChartBoost")[0].args;
    // These two names are the address of the Chartboost events: the activity sends its codes to
    // this object and method, so a rename on one side alone would leave them undelivered.
    EXPECT_EQ(host::TextOf(args.at(0)), "[GameManager]");
    EXPECT_EQ(host::TextOf(args.at(1)), "OnChartboostEventBack");
}

}  // namespace
