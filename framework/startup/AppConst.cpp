#include "framework/startup/AppConst.h"

namespace framework {
namespace {
// Configured addresses of the game's terms of service and privacy pages.
constexpr const char* kTermsPage = "https://quindle.example/terms.html";
constexpr const char* kPrivacyPage = "https://quindle.example/privacy.html";
}  // namespace

std::string AppConst::TermHttpUr() { return Channel == GameChannel::Google ? kTermsPage : ""; }

std::string AppConst::policyHttpUrl() { return Channel == GameChannel::Google ? kPrivacyPage : ""; }

void AppConst::ResetForTest() {
    Channel = GameChannel::None;
    DebugMode = false;
    IsOpenLog = false;
    openAllLevel = false;
    openAllLevelFlag = false;
    CanClickCell = false;
    IsCloseAds = false;
    DeveloperTools = false;
}

}  // namespace framework
