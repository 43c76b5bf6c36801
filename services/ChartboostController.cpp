/*
 * Talks to the host activity about Chartboost ads. InitAds fetches the activity and passes it this
 * object's name and the message name registered in Awake. Event codes arriving under that message
 * reach OnChartboostEventBack, which turns them into ready flags and callbacks. The load and show
 * calls clear the matching ready flag and ask the host, so their outcome is known only from a
 * later event. In the development editor they return at once.
 */
#include "services/ChartboostController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/managers/Debuger.h"
#include "framework/helpers/SomeExtend.h"
#include "host/HostPlatform.h"
#include "services/DecimalCode.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
using framework::SomeExtend;
bool InEditor() { return ServiceSettings::InDevelopmentEditor(); }
}  // namespace

std::string ChartboostController::NameOf(int code) {
    switch (static_cast<ADEventCode>(code)) {
        case ADEventCode::VideoLoadFiald: return "VideoLoadFiald";
        case ADEventCode::VideoLoadSuccess: return "VideoLoadSuccess";
        case ADEventCode::VideoShowSuccess: return "VideoShowSuccess";
        case ADEventCode::VideoShowFaild: return "VideoShowFaild";
        case ADEventCode::InterAdLoadFaild: return "InterAdLoadFaild";
        case ADEventCode::InterAdLoadSucess: return "InterAdLoadSucess";
        case ADEventCode::InterAdClose: return "InterAdClose";
    }
    // A code outside the enum is shown as its number, so 9 gives "9".
    return std::to_string(code);
}

void ChartboostController::Awake() {
    // This name must stay equal to the one InitAds passes to the host, or the events find no
    // handler.
    AddMessageHandler("OnChartboostEventBack", [this](const std::string& type) { OnChartboostEventBack(type); });
}

void ChartboostController::InitAds() {
    if (InEditor()) return;
    try {
        // Stored before the call below, so if InitChartBoost throws, the handler stays set and
        // later calls still try the host.
        androidHandler = host::HostPlatform::CurrentActivity();
        androidHandler->Call("InitChartBoost", {gameObject()->Name(), std::string("OnChartboostEventBack")});
    } catch (const host::HostError& e) {
        engine::Log::Warning(std::string("ChartboostController: ") + e.what());
    }
}

void ChartboostController::OnChartboostEventBack(const std::string& Type) {
    const std::optional<int32_t> parsed = ParseDecimalCode(Type);
    // Text that is not a 32-bit decimal number is dropped before any flag or callback is touched.
    if (!parsed) return;
    const int code = *parsed;
    framework::Debuger::Log("ChartboostEventBack: " + NameOf(code));
    // The case numbers are the values of ADEventCode and must change together with it.
    switch (code) {
        case 0:
            // The flag is set before the callback runs, so a callback that asks RewardVideoIsLoad
            // sees the new state.
            _rewardVideoIsLoad = false;
            SomeExtend::MyInvoke(videoLoadCallBack, false);
            break;
        case 1:
            _rewardVideoIsLoad = true;
            SomeExtend::MyInvoke(videoLoadCallBack, true);
            break;
        case 2: {
            // Called through a copy, so the running function stays alive even if it assigns
            // onVideoShowBack.
            auto receiver = onVideoShowBack;
            SomeExtend::MyInvoke(receiver, true);
            // Cleared after a success, so a repeated code 2 has no receiver left to reward again.
            onVideoShowBack = {};
            break;
        }
        case 3: SomeExtend::MyInvoke(onVideoShowBack, false); break;
        case 4: _interstitialAdIsLoad = false; break;
        case 5: _interstitialAdIsLoad = true; break;
        case 6: SomeExtend::MyInvoke(onCloseIntersAd); break;
        default: break;
    }
}

void ChartboostController::CallHost(const std::string& method) {
    // The handler is null until InitAds has obtained the activity; requests made before that are
    // dropped silently.
    if (!androidHandler) return;
    try {
        androidHandler->Call(method, {});
    } catch (const host::HostError& e) {
        engine::Log::Warning("ChartboostController " + method + ": " + e.what());
    }
}

bool ChartboostController::cbInited() {
    // False covers three cases alike: no activity yet, the host answering no, and the host call
    // failing.
    if (!androidHandler) return false;
    try {
        return host::FlagOf(androidHandler->Call("cbInited", {}));
    } catch (const host::HostError& e) {
        engine::Log::Warning(std::string("ChartboostController cbInited: ") + e.what());
        return false;
    }
}

bool ChartboostController::InterstitialAdIsLoad() const { return !InEditor() && _interstitialAdIsLoad; }

bool ChartboostController::RewardVideoIsLoad() const { return !InEditor() && _rewardVideoIsLoad; }

void ChartboostController::LoadInterstitialAd() {
    if (InEditor()) return;
    // Only a later code 5 raises this flag again, so an ad from before the request no longer
    // counts as loaded.
    _interstitialAdIsLoad = false;
    CallHost("RequestInterstitial");
}

void ChartboostController::ShowInterstitialAd() {
    if (InEditor()) return;
    _interstitialAdIsLoad = false;
    CallHost("ShowInterstitial");
}

void ChartboostController::LoadRewardVideoAd(std::function<void(bool)> callback) {
    if (InEditor()) return;
    videoLoadCallBack = std::move(callback);
    _rewardVideoIsLoad = false;
    CallHost("RequestVideo");
}

void ChartboostController::ShowVideoRewardAd(std::function<void(bool)> onShowBack) {
    if (InEditor()) return;
    // Stored before the host is asked, so the resulting event finds its receiver.
    onVideoShowBack = std::move(onShowBack);
    _rewardVideoIsLoad = false;
    CallHost("ShowVideo");
}

}  // namespace services
