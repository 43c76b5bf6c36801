#pragma once
// Installs the desktop stand-ins of the host side into the host platform: the bridge class and
// the crash handler, the billing plug-in (its order book in the data folder), the host activity
// with the Chartboost start, the ad network, the Tapjoy client and the HTTP client (libcurl).
namespace host {

class DesktopHost {
public:
    // The folder of the billing plug-in's order book inside the data folder.
    static constexpr const char* kStoreFolder = "DesktopStore";
    static void Install();
};

}  // namespace host
