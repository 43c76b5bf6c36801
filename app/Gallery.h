#pragma once
// The developer scene "gallery" shows the layout Prefabs/Gallery/Gallery, a gallery of UI
// widgets and catalogue pictures, to see how they look in a window or a screenshot.
namespace app {

// Installs the UI system and instantiates the gallery in the active scene.
void ShowGallery();

}  // namespace app
