#pragma once
// Draws frames into a software surface of the canvas' size, with no display or GPU. Used for
// `--screenshot` and by tests that look at pixels. Ready() is false when the surface or the
// software renderer could not be made (logged).
#include <filesystem>
#include <memory>

#include "engine/render/Renderer.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class DrawListPainter;

class OffscreenRenderer final : public Renderer {
public:
    explicit OffscreenRenderer(int width = 1334, int height = 750);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool Ready() const { return painter_ != nullptr; }
    void Render(const DrawList& list) override;

    // Writes the last frame as a PNG; false (logged) when it cannot.
    bool SavePng(const std::filesystem::path& file) const;
    // The colour of one pixel of the last frame, counted from the top-left as in the PNG.
    Color PixelAt(int x, int y) const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    DrawListPainter* Painter() { return painter_.get(); }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
};

}  // namespace engine
