#pragma once
// The platform services' registration: their component types, the start-up steps they fill
// (the bridge manager is created at SDKManager, the ads facade starts at AdsSuperManager_Init),
// the interstitial shown when loading ends, and the framework's HTTP hook (through the web
// request helper).
namespace services {

void RegisterServices();

}  // namespace services
