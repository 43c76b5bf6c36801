#include "engine/Application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

extern char** environ;

namespace engine {
namespace {
struct AppState {
    std::filesystem::path dataDir;
    bool headless = true;
    bool keepScreenOn = false;
    Application::UrlOpener opener;
};
AppState& State() {
    static AppState state;
    return state;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quindle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quindle";
    return std::filesystem::temp_directory_path() / "quindle";
}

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
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

void SpawnOpener(const std::string& url) {
    ReapOpeners();
    pid_t pid = 0;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not start xdg-open to open a link");
        return;
    }
    Openers().push_back(pid);
}
}  // namespace

void Application::Configure(const std::filesystem::path& dataDir, bool headless) {
    auto& s = State();
    s.dataDir = dataDir.empty() ? DefaultDataDir() : dataDir;
    s.headless = headless;
    std::error_code ec;
    std::filesystem::create_directories(s.dataDir, ec);
}

const std::filesystem::path& Application::PersistentDataPath() {
    auto& s = State();
    if (s.dataDir.empty()) Configure({}, s.headless);
    return s.dataDir;
}

bool Application::IsHeadless() { return State().headless; }

void Application::Quit() {
    if (Engine* e = Engine::TryCurrent()) e->RequestQuit();
}

bool Application::IsQuitRequested() {
    Engine* e = Engine::TryCurrent();
    return e && e->QuitRequested();
}

void Application::SetKeepScreenOn(bool keepOn) { State().keepScreenOn = keepOn; }
bool Application::KeepScreenOn() { return State().keepScreenOn; }

bool Application::IsSafeUrl(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    for (unsigned char ch : url)
        if (std::iscntrl(ch) || ch == ' ') return false;
    return StartsWith(url, "https://") || StartsWith(url, "mailto:") || StartsWith(url, "market://");
}

bool Application::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("Refused to open a link that is not https, mailto or a store link");
        return false;
    }
    auto& s = State();
    if (s.opener) {
        s.opener(url);
    } else if (s.headless) {
        Log::Info("Open link: " + url);
    } else {
        SpawnOpener(url);
    }
    return true;
}

void Application::SetUrlOpenerForTest(UrlOpener opener) { State().opener = std::move(opener); }

std::string Application::DeviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "Desktop";
    return std::string("Desktop ") + u.sysname + " " + u.machine;
}

std::string Application::Version() { return QUINDLE_VERSION; }

}  // namespace engine
