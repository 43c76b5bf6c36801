#pragma once
// The meta panels: the older shops and the converter, the skin shop, the award, goals and
// ranking panels, the avatar picker, the name editor and the message box; their components
// and binders.
namespace lobby {

void RegisterMeta();

}  // namespace lobby
