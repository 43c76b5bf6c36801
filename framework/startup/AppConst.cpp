#include "framework/startup/AppConst.h"

#include "framework/startup/PageAddresses.h"

namespace framework {

std::string AppConst::TermHttpUr() { return Channel == GameChannel::Google ? PageAddresses::Get().termsPage : ""; }

std::string AppConst::policyHttpUrl() { return Channel == GameChannel::Google ? PageAddresses::Get().privacyPage : ""; }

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
