/*
 * Keeps the application state of the current engine and hands links to the desktop. Configure
 * fills that state, and PersistentDataPath calls it with defaults if nobody has done so yet.
 * OpenURL filters a link first and then passes it to the test hook, the log or a spawned xdg-open
 * process.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Seams.h"

// POSIX leaves it to the program to declare this variable. It is passed on so that the opener runs
// with the game's own environment.
extern char** environ;

namespace engine {
namespace {
struct AppState {
    std::filesystem::path dataDir;
    bool headless = true;
    bool keepScreenOn = false;
    // Tells a folder that was never set up from one that could not be determined; both leave
    // dataDir empty.
    bool configured = false;
};
// Held per engine (each engine configures it with its data folder); a new engine starts with the
// screen allowed to sleep.
AppState& TheApp() { return Engine::Local<AppState>(); }

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Openers started earlier and not yet reaped; each new link reaps the ones that have ended,
// so that none is left behind as a zombie and the game never waits for one.
std::vector<pid_t>& Openers() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapOpeners() {
    std::erase_if(Openers(), [](pid_t pid) {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the process still runs. Its pid or -1 means there
        // is nothing left to wait for, so the entry is dropped.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

void SpawnOpener(const std::string& url) {
    ReapOpeners();
    pid_t pid = 0;
    std::string program = "xdg-open";
    // The argument list must end with a null pointer.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open to open a link");
        return;
    }
    Openers().push_back(pid);
}
}  // namespace

void Application::Configure(const std::filesystem::path& dataDir, bool headless) {
    auto& s = TheApp();
    s.configured = true;
    s.dataDir = dataDir.empty() ? DataFolder::DefaultPath().value_or(std::filesystem::path()) : dataDir;
    s.headless = headless;
    if (s.dataDir.empty()) {
        Log::Error("No data folder: neither XDG_DATA_HOME nor HOME is set; nothing is saved");
        return;
    }
    FileUtil::CreateFolders(s.dataDir);
}

const std::filesystem::path& Application::PersistentDataPath() {
    auto& s = TheApp();
    // The configured flag keeps a failed set-up from being repeated, and its error from being
    // logged again, on each call.
    if (s.dataDir.empty() && !s.configured) Configure({}, s.headless);
    return s.dataDir;
}

bool Application::IsHeadless() { return TheApp().headless; }

void Application::Quit() {
    if (Engine* e = Engine::TryCurrent()) e->RequestQuit();
}

bool Application::IsQuitRequested() {
    Engine* e = Engine::TryCurrent();
    return e && e->QuitRequested();
}

void Application::SetKeepScreenOn(bool keepOn) { TheApp().keepScreenOn = keepOn; }
bool Application::KeepScreenOn() { return TheApp().keepScreenOn; }

bool Application::IsSafeUrl(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    // The characters are read as unsigned because iscntrl is undefined for negative values other
    // than EOF.
    for (unsigned char ch : url)
        if (std::iscntrl(ch) || ch == ' ') return false;
    return StartsWith(url, "https://") || StartsWith(url, "mailto:") || StartsWith(url, "market://");
}

bool Application::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("Refused to open a link that is not https, mailto or a store link");
        return false;
    }
    auto& s = TheApp();
    // The hook comes before the headless test, so that a headless test run receives the link too.
    if (const auto& opener = Seams::Current().urlOpener) {
        opener(url);
    } else if (s.headless) {
        Log::Info("Open link: " + url);
    } else {
        SpawnOpener(url);
    }
    return true;
}

std::string Application::DeviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "Desktop";
    return std::string("Desktop ") + u.sysname + " " + u.machine;
}

std::string Application::Version() { return QUINDLE_VERSION; }

}  // namespace engine
