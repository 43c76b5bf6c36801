#pragma once
namespace modes {

// The Golden Bridge mode: rules "GameCoreGoldenBridge", card "LC_CardGoldenBridge", view
// "GoldenBridgeMode" and its binder.
void RegisterGoldenBridge();

}  // namespace modes
