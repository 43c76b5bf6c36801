#pragma once
namespace modes {

// The Find Export mode: rules "GameCoreFindExport", card "LC_CardFindExport", view
// "FindExportModeUI" and its binder.
void RegisterFindExport();

}  // namespace modes
