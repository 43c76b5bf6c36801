#pragma once
// Turns a catalogue definition into pixels: each layer's shape is described by its signed
// distance to the edge, and a pixel's coverage (how much of it lies inside) comes from that
// distance, which gives anti-aliased edges (and soft shadows with a wider ramp). Layers are
// composed front over back in list order. Text layers use the game's fonts; without fonts they
// are skipped.
#include "engine/render/RgbaImage.h"
#include "engine/render/SpriteCatalogue.h"

namespace engine {

class SpriteRasteriser {
public:
    static RgbaImage Rasterise(const SpriteDef& def);
    // The picture drawn for a name the catalogue does not know: a neutral rounded rectangle.
    static RgbaImage Placeholder();

    // Signed distance in pixels from `p` (pixel space, y down) to the layer's edge: negative
    // inside. Text layers have no distance (returns a large positive value).
    static float Distance(const SpriteLayer& layer, Vector2 p);
};

}  // namespace engine
