#pragma once
// Until the game's own screens exist, the first scene also shows the layout
// Prefabs/Gallery/Gallery, a gallery of UI widgets and catalogue pictures, so that a window or
// a screenshot shows what the game looks like.
namespace app {

// Installs the UI system and instantiates the gallery in the active scene.
void ShowGallery();

}  // namespace app
