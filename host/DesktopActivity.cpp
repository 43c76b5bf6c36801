/*
 * Keeps the receiver named at the start and sends it a failure code as decimal text whenever a
 * video or interstitial is requested, or a video is to be shown. The codes travel through the host
 * inbox, not as return values, and depend on the start having come first.
 */
#include "host/DesktopActivity.h"

#include "host/HostInbox.h"

namespace host {
namespace {
constexpr int kVideoLoadFailed = 0;
constexpr int kVideoShowFailed = 3;
constexpr int kInterstitialLoadFailed = 4;
constexpr size_t kMaxName = 200;
}  // namespace

DesktopActivity::DesktopActivity() {
    On("InitChartBoost", [this](const HostArgs& args) {
        receiverObject_ = TextArg(args, 0).substr(0, kMaxName);
        receiverMethod_ = TextArg(args, 1).substr(0, kMaxName);
        return HostValue{};
    });
    On("cbInited", [this](const HostArgs&) { return HostValue{!receiverObject_.empty()}; });
    On("RequestInterstitial", [this](const HostArgs&) {
        Answer(kInterstitialLoadFailed);
        return HostValue{};
    });
    On("ShowInterstitial", [](const HostArgs&) { return HostValue{}; });
    On("RequestVideo", [this](const HostArgs&) {
        Answer(kVideoLoadFailed);
        return HostValue{};
    });
    On("ShowVideo", [this](const HostArgs&) {
        Answer(kVideoShowFailed);
        return HostValue{};
    });
}

// Sends nothing until both names are known, so requests made before the start get no answer. A
// video show, for example, arrives at the receiver as the text "3".
void DesktopActivity::Answer(int code) const {
    if (receiverObject_.empty() || receiverMethod_.empty()) return;
    HostInbox::PostMessage(receiverObject_, receiverMethod_, std::to_string(code));
}

}  // namespace host
