#pragma once
// The build switches. The start-up sequence copies them once from the entry component before
// any manager is initialised; everything else only reads them. They are held per engine: each
// engine starts with them all off (channel None), so code that runs before the copy sees
// developer logging off and no backends, and a new run starts from the same values.
#include <string>

#include "framework/startup/GameChannel.h"

namespace framework {

class AppConst {
public:
    static GameChannel& Channel();
    static bool& DebugMode();     // shorter call interval offered, videos granted at once
    static bool& IsOpenLog();     // Util.LogWarning writes
    static bool& openAllLevel();  // every lobby stage counts as unlocked
    // The developer flag that opens every stage (--open-all-levels); start-up keeps it on.
    static bool& openAllLevelFlag();
    static bool& CanClickCell();  // a tapped cell is daubed without the usual tests
    static bool& IsCloseAds();    // the ads facade's own switch
    // Developer keys and developer buttons work (the development editor's stand-in); set only
    // by the --developer flag and the developer scenes.
    static bool& DeveloperTools();

    // The configured terms and privacy pages with the Google channel, else empty text.
    static std::string TermHttpUr();
    static std::string policyHttpUrl();
};

}  // namespace framework
