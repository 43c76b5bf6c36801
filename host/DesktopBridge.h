#pragma once
// The desktop stand-in of the host bridge class com.quindle.quindlegame.SDKManager. It records
// every call and answers as a device would: quitting ends the game after the current frame
// (the game flushes its preferences before it asks), the clipboard is the desktop's, the
// language is the user's locale, and what a desktop cannot do (vibrate, take a photo, share,
// query installed apps) is answered the way a device without that feature answers: nothing
// happens, a photo request fails ("takephoto" with code 0), no app counts as installed.
#include "host/MethodTable.h"

namespace host {

class DesktopBridge final : public MethodTable {
public:
    DesktopBridge();
};

// The desktop stand-in of the crash handler class: it accepts its start.
class DesktopCrashHandler final : public MethodTable {
public:
    DesktopCrashHandler();
};

}  // namespace host
