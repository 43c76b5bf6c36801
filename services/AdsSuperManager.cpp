/*
 * Routes ad requests to the one strategy that Init picks, and applies the rules on when ads are
 * allowed. Loading and showing interstitials stop at AdsForbidden, while loading and playing
 * rewarded videos check only the closed-ads switch, so a player whose record forbids ads can still
 * earn video rewards. In the development editor a video counts as ready and is rewarded without
 * the strategy.
 */
#include "services/AdsSuperManager.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/startup/AppConst.h"
#include "services/GoogleAdsStrategy.h"
#include "services/IdleAdsStrategy.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
using framework::AppConst;
using framework::SomeExtend;

bool AdsForbidden() { return AppConst::IsCloseAds() || data::RecordManager::Instance().ForbiddenAds(); }
}  // namespace

void AdsSuperManager::Init() {
    if (isInit()) return;
    // The flag is held per engine rather than in this object, so it stops a repeated Init from
    // replacing the strategy.
    isInit() = true;
    if (AppConst::Channel() == framework::GameChannel::Google) m_IAdsStrategy = std::make_unique<GoogleAdsStrategy>();
    else m_IAdsStrategy = std::make_unique<IdleAdsStrategy>();
    // A build with ads closed never shows one, so its ad clients are not started at all.
    if (AppConst::IsCloseAds()) return;
    m_IAdsStrategy->Init();
}

bool AdsSuperManager::InterAdIsLoad() { return m_IAdsStrategy && m_IAdsStrategy->InterAdIsLoad(); }

void AdsSuperManager::LoadInterAd() {
    if (AdsForbidden() || !m_IAdsStrategy) return;
    m_IAdsStrategy->LoadInterAd();
}

void AdsSuperManager::ShowInterAd(std::function<void()> onCloseInster) {
    if (AdsForbidden()) {
        // The action still runs when no ad may be shown, because the caller's flow continues from
        // it.
        SomeExtend::MyInvoke(onCloseInster);
        return;
    }
    if (!InterAdIsLoad()) {
        SomeExtend::MyInvoke(onCloseInster);
        // Nothing was loaded this time, so an ad is requested for a later call.
        LoadInterAd();
        return;
    }
    // The strategy gets an empty callback because the action runs on the next line; passing it
    // here as well could run it twice.
    m_IAdsStrategy->ShowInterAd({});
    SomeExtend::MyInvoke(onCloseInster);
}

bool AdsSuperManager::OnBingoClickContinue(std::function<void()> overAds) {
    continueBingoTimer += 1;
    // With an ad loaded throughout, the first continue counts 1 and shows none, and the second
    // counts 2, shows one and resets. If none is loaded at 2, the count keeps growing and the next
    // continue with a loaded ad qualifies.
    if (continueBingoTimer > 1 && InterAdIsLoad()) {
        ShowInterAd(std::move(overAds));
        continueBingoTimer = 0;
        return true;
    }
    LoadInterAd();
    SomeExtend::MyInvoke(overAds);
    return false;
}

bool AdsSuperManager::VideoAdIsLoadOk() {
    if (ServiceSettings::InDevelopmentEditor()) return true;
    return m_IAdsStrategy && m_IAdsStrategy->VideoAdIsLoadOk();
}

void AdsSuperManager::LoadVideoAD(std::function<void()> callback) {
    if (AppConst::IsCloseAds() || !m_IAdsStrategy) return;
    m_IAdsStrategy->LoadVideoAD(std::move(callback));
}

void AdsSuperManager::PlayVideoAD(VideoCallback callBack) {
    // With ads closed callBack is dropped uncalled, so callers get no result at all.
    if (AppConst::IsCloseAds()) return;
    // Free rewards (development editor, debug mode) only with the developer switch on.
    if (ServiceSettings::InDevelopmentEditor()) {
        engine::Log::Warning("Developer shortcut: rewarded video granted without an ad");
        SomeExtend::MyInvoke(callBack, true);
        return;
    }
    if (m_IAdsStrategy) m_IAdsStrategy->PlayVideoAD(std::move(callBack));
}

bool AdsSuperManager::FixForLoadingInster() {
    if (ServiceSettings::InDevelopmentEditor()) return false;
    return m_IAdsStrategy && m_IAdsStrategy->ForLoadingInster();
}

void AdsSuperManager::LoadVideoAddCallback(bool isOk) {
    if (m_IAdsStrategy) m_IAdsStrategy->LoadVideoAddCallback(isOk);
}

namespace {
struct AdsRun {
    bool isInit = false;
};
}  // namespace

bool& AdsSuperManager::isInit() { return engine::Engine::Local<AdsRun>().isInit; }

}  // namespace services
