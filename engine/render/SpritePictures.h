#pragma once
// The picture behind every sprite name, made once and shared: a PNG with the sprite's name
// (Sprites/<name>.png, else <name>.png under the resource folder) wins; else the catalogue's
// procedural definition is rasterised; else a neutral rounded rectangle stands in (logged once
// per name). The catalogue is read on first use.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace engine {

struct SpritePicture {
    std::string name;
    RgbaImage image;
    RgbaImage grey;                 // the desaturated look, made with the picture
    float slice[4] = {0, 0, 0, 0};  // 9-slice border in pixels: left, bottom, right, top
    bool fromFile = false;
    bool placeholder = false;

    Vector2 Size() const { return {static_cast<float>(image.width), static_cast<float>(image.height)}; }
};

class SpritePictures {
public:
    static std::shared_ptr<const SpritePicture> Get(std::string_view name);
    // The picture's size in canvas units (one unit per pixel); nothing for an unknown name.
    static std::optional<Vector2> NativeSize(std::string_view name);
    // Forgets every picture and re-reads the catalogue on next use (resource folder changed).
    static void Reset();
};

}  // namespace engine
