/*
 * Owns a surface, a software renderer that draws into it and a painter on top, made in that order
 * and released in reverse. Render() leaves its result in the surface, where SavePng() and
 * PixelAt() read it.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/render/DrawListPainter.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Cannot make an off-screen surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    // Made last, so a painter exists only when both earlier steps worked; Ready() and Render()
    // rely on that.
    painter_ = std::make_unique<DrawListPainter>(renderer_, surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(const DrawList& list) {
    if (!painter_) return;
    if (list.canvasSize.x > 0 && list.canvasSize.y > 0)
        SDL_RenderSetLogicalSize(renderer_, static_cast<int>(list.canvasSize.x), static_cast<int>(list.canvasSize.y));
    // Surface pixels per canvas unit, taken from the height: a 750 pixel surface showing a canvas
    // 1500 high gives 0.5. An empty canvas gives 1 and keeps the logical size set before.
    painter_->SetPixelScale(list.canvasSize.y > 0 ? height_ / list.canvasSize.y : 1.0f);
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        Log::Error("Cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows are stepped by pitch, their length in bytes, which may include padding beyond four
    // bytes per pixel.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t value = 0;
    // Copied rather than read through a cast pointer, which avoids alignment and aliasing trouble.
    std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
