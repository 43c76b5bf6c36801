#pragma once
// The in-game screens' registration, run once per engine before the first frame (through the
// list of layers in app/Layers.cpp): the effect components the screens and modes attach.
// Safe to call more than once.
namespace screens {

void RegisterScreens();

}  // namespace screens
