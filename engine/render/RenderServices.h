#pragma once
// Hooks the renderer's knowledge into the UI kit: text is measured with the game's fonts, and
// an image's native size is its picture's size. Called once at start-up by the application
// (headless runs too, so that layouts come out the same as in the window).
namespace engine {

class RenderServices {
public:
    static void Install();
};

}  // namespace engine
