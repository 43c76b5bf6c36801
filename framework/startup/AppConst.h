#pragma once
// The build switches. The start-up sequence copies them once from the entry component before
// any manager is initialised; everything else only reads them. All are off (channel None) until
// then, so code that runs before the copy sees developer logging off and no backends.
#include <string>

#include "framework/startup/GameChannel.h"

namespace framework {

class AppConst {
public:
    static inline GameChannel Channel = GameChannel::None;
    static inline bool DebugMode = false;     // shorter call interval offered, videos granted at once
    static inline bool IsOpenLog = false;     // Util.LogWarning writes
    static inline bool openAllLevel = false;  // every lobby stage counts as unlocked
    // The developer flag that opens every stage (--open-all-levels); start-up keeps it on.
    static inline bool openAllLevelFlag = false;
    static inline bool CanClickCell = false;  // a tapped cell is daubed without the usual tests
    static inline bool IsCloseAds = false;    // the ads facade's own switch
    // Developer keys and developer buttons work (the development editor's stand-in); set only
    // by the --developer flag and the developer scenes.
    static inline bool DeveloperTools = false;

    // The configured terms and privacy pages with the Google channel, else empty text.
    static std::string TermHttpUr();
    static std::string policyHttpUrl();

    // Back to the values before start-up (tests).
    static void ResetForTest();
};

}  // namespace framework
