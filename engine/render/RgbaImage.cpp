/*
 * Pixel work on straight-alpha pictures: laying a colour over a pixel, making a grey copy and
 * spreading colour into transparent pixels. Blending converts bytes to floats and back, so each
 * call rounds once. Spreading belongs after the drawing, since it looks at the final alpha.
 */
#include "engine/render/RgbaImage.h"

#include <algorithm>

namespace engine {
namespace {
// Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void RgbaImage::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float srcA = std::clamp(color.a * coverage, 0.0f, 1.0f);
    // Also keeps outA above zero for the division in channel.
    if (srcA <= 0.0f) return;
    uint8_t* p = At(x, y);
    const float dstA = p[3] / 255.0f;
    // Straight alpha needs the colour divided by outA: 0.5 over 0.5 gives 0.75, with the source
    // weighing 0.5 / 0.75, two thirds.
    const float outA = srcA + dstA * (1.0f - srcA);
    auto channel = [&](float src, uint8_t dst) {
        return ToByte((src * srcA + dst / 255.0f * dstA * (1.0f - srcA)) / outA);
    };
    p[0] = channel(color.r, p[0]);
    p[1] = channel(color.g, p[1]);
    p[2] = channel(color.b, p[2]);
    p[3] = ToByte(outA);
}

RgbaImage RgbaImage::Desaturated() const {
    RgbaImage out = *this;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const float lum = 0.299f * out.pixels[i] + 0.587f * out.pixels[i + 1] + 0.114f * out.pixels[i + 2];
        const auto grey = static_cast<uint8_t>(std::clamp(lum + 0.5f, 0.0f, 255.0f));
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = grey;
    }
    return out;
}

void RgbaImage::BleedEdges(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Reading the old pixels while writing a copy makes colour spread exactly one pixel per
        // pass, whatever the scan order.
        std::vector<uint8_t> next = pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (At(x, y)[3] != 0) continue;
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        const uint8_t* q = At(nx, ny);
                        // Transparent pixels coloured by an earlier pass count too.
                        if (q[3] == 0 && q[0] == 0 && q[1] == 0 && q[2] == 0) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += q[c];
                        ++count;
                    }
                if (count == 0) continue;
                // The alpha byte stays 0, so the pixel remains invisible.
                uint8_t* out = &next[(static_cast<size_t>(y) * width + x) * 4];
                for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / count);
            }
        pixels.swap(next);
    }
}

}  // namespace engine
