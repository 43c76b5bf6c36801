#pragma once
// Registration of the in-game screens: the component types their layouts name, their widget
// binders (for the layout test) and what they give the round core (the live play screen and the
// goose items daubed on its cards).
namespace screens {

void RegisterScreens();

}  // namespace screens
