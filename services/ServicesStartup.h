#pragma once
// Plugs the platform services into the start-up sequence and the framework's hooks, in one
// place: the bridge manager is created at "SDKManager", the ads facade starts at
// "AdsSuperManager.Init", the interstitial at the end of loading goes through the ads facade,
// and the framework's HTTP hook goes through the web request helper.
namespace services {

class ServicesStartup {
public:
    static void RegisterStartSteps();
    // The component types of the platform services that layouts can name.
    static void RegisterComponents();
};

}  // namespace services
