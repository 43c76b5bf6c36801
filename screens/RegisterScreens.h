#pragma once
// Registration of the in-game screens, run once per engine before the first frame (through the
// list of layers in app/Layers.cpp): the component types their layouts name (the play screen,
// its overlays and widgets, the effect components the screens and modes attach), their widget
// binders (for the layout test) and what they give the round core (the live play screen and the
// goose items daubed on its cards). Safe to call more than once.
namespace screens {

void RegisterScreens();

}  // namespace screens
