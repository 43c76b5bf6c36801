#pragma once
// The start area of the lobby layer: the loading screen and the first-run terms. Registers their
// component types and binder, and fills the start-up hooks: the loading screen that opens on the
// first frame (10 s; 1 s with the developer tools on) and the lobby pushed when it ends.
namespace lobby {

void RegisterStart();

}  // namespace lobby
