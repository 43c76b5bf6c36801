#pragma once
// A CPU picture: 8-bit RGBA with straight (not premultiplied) alpha, rows from the top. The
// sprite rasteriser draws into it; the back ends upload it as a texture.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    Color ColorAt(int x, int y) const {
        const uint8_t* p = At(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

    // Source-over composition of `color` with `coverage` (0..1) onto one pixel.
    void Blend(int x, int y, Color color, float coverage);
    // A copy with every pixel turned to its luminance (alpha kept): the grey look.
    RgbaImage Desaturated() const;
    // Gives fully transparent pixels the colour of their visible neighbours, so that filtered
    // scaling does not pull dark fringes into the edges.
    void BleedEdges(int passes = 2);
};

}  // namespace engine
