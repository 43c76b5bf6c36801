#pragma once
// The desktop window: resizable, showing the canvas letter-boxed and scaled (the renderer's
// logical size is the canvas), presented with vertical sync when the driver offers it. Open()
// returns nothing (and an error text) when no window can be made, e.g. without a display.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class DrawListPainter;

class WindowRenderer final : public Renderer {
public:
    static std::unique_ptr<WindowRenderer> Open(const std::string& title, Vector2 canvasSize, std::string& error);
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    void Render(const DrawList& list) override;
    // True when presenting waits for the display's refresh (no other pacing needed).
    bool VSync() const { return vsync_; }
    Vector2 CanvasSize() const { return canvas_; }
    // False while the window is hidden or minimised (nothing to paint).
    bool Visible() const;
    uint32_t WindowId() const;

private:
    WindowRenderer() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
    Vector2 canvas_{1334, 750};
    bool vsync_ = false;
    bool videoStarted_ = false;
};

}  // namespace engine
