#pragma once
// The round core's registration, run once per engine before the first frame (through the list
// of layers in app/Layers.cpp): the classic rules class with the rules factory, and the views
// (RegisterCoreViews). The special
// modes register theirs in their own layer. Safe to call more than once.
namespace core {

void RegisterCore();

}  // namespace core
