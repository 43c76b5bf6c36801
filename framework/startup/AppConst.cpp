/*
 * Each accessor hands out a reference into one Switches object held by the running engine, so a
 * write through it is what the next read in that engine sees. TermHttpUr and policyHttpUrl test
 * the channel on every call, so their result follows a later change of channel.
 */
#include "framework/startup/AppConst.h"

#include "engine/Engine.h"
#include "framework/startup/PageAddresses.h"

namespace framework {
namespace {
struct Switches {
    GameChannel Channel = GameChannel::None;
    bool DebugMode = false;
    bool IsOpenLog = false;
    bool openAllLevel = false;
    bool openAllLevelFlag = false;
    bool CanClickCell = false;
    bool IsCloseAds = false;
    bool DeveloperTools = false;
};
Switches& Current() { return engine::Engine::Local<Switches>(); }
}  // namespace

GameChannel& AppConst::Channel() { return Current().Channel; }
bool& AppConst::DebugMode() { return Current().DebugMode; }
bool& AppConst::IsOpenLog() { return Current().IsOpenLog; }
bool& AppConst::openAllLevel() { return Current().openAllLevel; }
bool& AppConst::openAllLevelFlag() { return Current().openAllLevelFlag; }
bool& AppConst::CanClickCell() { return Current().CanClickCell; }
bool& AppConst::IsCloseAds() { return Current().IsCloseAds; }
bool& AppConst::DeveloperTools() { return Current().DeveloperTools; }

// PageAddresses::Get runs just on the Google branch, so with Amazon, AppleStore or None this call
// does not load the settings.
std::string AppConst::TermHttpUr() { return Channel() == GameChannel::Google ? PageAddresses::Get().termsPage : ""; }

std::string AppConst::policyHttpUrl() { return Channel() == GameChannel::Google ? PageAddresses::Get().privacyPage : ""; }

}  // namespace framework
