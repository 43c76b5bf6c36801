#pragma once
// Application services: the data folder, quitting, keeping the screen awake, opening links,
// and facts about the device.
#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
    // The app's private data folder: --data-dir, else $XDG_DATA_HOME/quindle, else
    // ~/.local/share/quindle (DataFolder::DefaultPath). Created on first use. Empty, with an
    // error logged, when neither variable is set: nothing is then saved.
    static const std::filesystem::path& PersistentDataPath();
    static bool IsHeadless();

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    static void SetKeepScreenOn(bool keepOn);
    static bool KeepScreenOn();

    // Opens an https, mailto or store ("market:") link with the desktop's opener, passing the
    // link as one argument (never through a shell). Anything else is refused and logged.
    // Returns whether the link was accepted. Headless runs log the link instead of opening it; a
    // test receives it through Seams::urlOpener.
    static bool OpenURL(const std::string& url);
    static bool IsSafeUrl(const std::string& url);

    static std::string DeviceModel();
    static std::string Version();
    static std::string Platform() { return "Linux"; }

    // Called by the engine.
    static void Configure(const std::filesystem::path& dataDir, bool headless);
};

}  // namespace engine
