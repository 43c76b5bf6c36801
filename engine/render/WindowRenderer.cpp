/*
 * Owns the desktop window and its SDL renderer, and shows draw lists in it through a painter. Open
 * builds the parts in order of dependence: video system, window, renderer, painter. If a step
 * fails it fills `error` and returns null, and the destructor releases what exists so far. Drawing
 * is done in canvas units; SDL scales and letter-boxes them to the real window.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/DrawListPainter.h"

namespace engine {
namespace {
// The first window size: the canvas, shrunk to fit the screen's usable area.
void StartSize(Vector2 canvas, int& w, int& h) {
    w = static_cast<int>(canvas.x);
    h = static_cast<int>(canvas.y);
    SDL_Rect usable;
    // If the screen's bounds cannot be read, the full canvas size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // A 1920 x 1080 canvas on a usable area of 1366 x 728 allows 0.676 by width and 0.607 by
    // height, so the window opens at 1164 x 655. The 1.0 stops a small canvas from being enlarged.
    const float k = std::min({1.0f, usable.w * 0.95f / canvas.x, usable.h * 0.9f / canvas.y});
    w = std::max(320, static_cast<int>(canvas.x * k));
    h = std::max(180, static_cast<int>(canvas.y * k));
}
}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Open(const std::string& title, Vector2 canvasSize, std::string& error) {
    std::unique_ptr<WindowRenderer> w(new WindowRenderer());
    w->canvas_ = canvasSize;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after success, so the destructor does not shut down a subsystem that was not
    // started here.
    w->videoStarted_ = true;
    int width = 0, height = 0;
    StartSize(canvasSize, width, height);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the painter makes
    // any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the window still opens, drawn by the processor.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        // SDL's software renderer reports the vertical sync it was asked for without waiting for
        // the display: its frames are paced by the clock.
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        Log::Info(std::string("Window renderer: ") + info.name + (w->vsync_ ? " with vsync" : " without vsync"));
    }
    // Also makes SDL report mouse events in canvas pixels, which the event handling expects.
    SDL_RenderSetLogicalSize(w->renderer_, static_cast<int>(canvasSize.x), static_cast<int>(canvasSize.y));
    w->painter_ = std::make_unique<DrawListPainter>(w->renderer_);
    SDL_StartTextInput();
    return w;
}

// Taken down in reverse order: the painter uses the renderer, and the renderer belongs to the
// window. The checks matter because Open may give up after any step.
WindowRenderer::~WindowRenderer() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Reports the window's own state; one merely covered by another window still counts as visible.
bool WindowRenderer::Visible() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

// Zero stands for no window, as SDL does not use it as an id.
uint32_t WindowRenderer::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// Needs a renderer, which Open guarantees on success. The output size is queried on each frame
// because the window can be resized or moved to a display with another pixel density. For a 1920 x
// 1080 canvas on 2560 x 1600 pixels the ratios are 1.33 and 1.48, so the scale is 1.33. If no size
// is available, the painter keeps its previous scale.
void WindowRenderer::Render(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Letter-boxing scales by the smaller ratio; text is rasterised at that many pixels a unit.
    if (canvas_.x > 0 && canvas_.y > 0 && outW > 0 && outH > 0)
        painter_->SetPixelScale(std::min(outW / canvas_.x, outH / canvas_.y));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetViewport(renderer_, nullptr);
    painter_->Paint(list);
    // With vertical sync this call may block until the display is ready, which paces the loop.
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
