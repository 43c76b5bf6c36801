#pragma once
// The framework's registration, run once per engine before the first frame (through the list of
// layers in app/Layers.cpp): its component types under their class names, so layouts can name
// them, and the work of the start-up steps that the framework's own managers carry. Safe to call
// more than once.
namespace framework {

void RegisterFramework();

}  // namespace framework
