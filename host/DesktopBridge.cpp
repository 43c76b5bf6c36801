/*
 * Answers the bridge calls with handlers that keep no state of their own: some return a fixed
 * value, others pass the work to the engine, SDL or the locale lookup. The photo result goes
 * through the host inbox, as it is a message to the game and not the call's return value.
 */
#include "host/DesktopBridge.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "host/HostInbox.h"
#include "host/UserLocale.h"

namespace host {

DesktopBridge::DesktopBridge() {
    On("SetStrictMode", [](const HostArgs&) { return HostValue{}; });
    On("QuitGame", [](const HostArgs&) {
        engine::Application::Quit();
        return HostValue{};
    });
    On("CloseActivity", [](const HostArgs&) { return HostValue{true}; });
    On("GetSystemyLanguage", [](const HostArgs&) { return HostValue{UserCultureName()}; });
    On("Vibrator", [](const HostArgs&) { return HostValue{}; });
    On("IsInstallApp", [](const HostArgs&) { return HostValue{false}; });
    On("TakePhoto", [](const HostArgs&) {
        HostInbox::PostInbox(nlohmann::json{{"tag", "takephoto"}, {"code", 0}, {"data", ""}}.dump());
        return HostValue{};
    });
    On("CopyToClipBoard", [](const HostArgs& args) {
        // SDL's clipboard needs the video system, so without it the copy is skipped with no
        // warning; a warning appears only when SDL itself reports a failure.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(TextArg(args, 0).c_str()) != 0)
            engine::Log::Warning(std::string("Clipboard: ") + SDL_GetError());
        return HostValue{};
    });
    On("ShareText", [](const HostArgs&) { return HostValue{}; });
    On("SharePic", [](const HostArgs&) { return HostValue{}; });
}

DesktopCrashHandler::DesktopCrashHandler() {
    On("init", [](const HostArgs&) { return HostValue{}; });
}

}  // namespace host
