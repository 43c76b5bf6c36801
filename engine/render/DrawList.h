#pragma once
// What one frame shows, as a flat list in painter's order (first item at the back). The UI kit
// builds it from the canvases each frame; a renderer back end (window, off-screen, none) draws
// it. Coordinates are canvas units of the 1334 x 750 reference canvas, y upwards, origin at the
// bottom-left corner of the canvas.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal, Bold };

struct DrawItem {
    enum class Kind {
        Sprite,    // a picture from the sprite catalogue (or a plain colour when sprite is empty)
        Text,      // a run of text laid out in the quad
        PushClip,  // clip everything until the matching PopClip to `clip`
        PopClip,
    };
    Kind kind = Kind::Sprite;

    // The quad in canvas space: bottom-left, top-left, top-right, bottom-right.
    Vector2 corners[4];
    Color color = Color::White();  // tint, alpha included (canvas group alpha multiplied in)

    // Sprite
    std::string sprite;            // catalogue name; empty: a plain rectangle of `color`
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool grey = false;             // drawn desaturated (the grey material)
    bool preserveAspect = false;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // part of the picture shown (raw images), 0-1 of its size

    // Text
    std::string text;              // UTF-8
    float fontSize = 24.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;              // horizontal overflow: wrap (true) or overflow (false)
    bool truncate = false;         // vertical overflow: cut lines beyond the quad
    bool bestFit = false;          // shrink the size until the text fits (the UI kit has already
                                   // chosen `fontSize` with its text measurer; a renderer may
                                   // shrink further when its glyphs are wider)
    float lineSpacing = 1.0f;
    float outline = 0.0f;          // outline width in canvas units (0: none)
    Color outlineColor = Color::Black();

    // PushClip: already intersected with every enclosing clip; PopClip restores the enclosing one.
    Rect clip;

    // Makes the quad the upright rectangle `r`.
    void SetRect(const Rect& r) {
        corners[0] = {r.x, r.y};
        corners[1] = {r.x, r.y + r.height};
        corners[2] = {r.x + r.width, r.y + r.height};
        corners[3] = {r.x + r.width, r.y};
    }
};

struct DrawList {
    Vector2 canvasSize{1334.0f, 750.0f};
    Color clearColor{0.08f, 0.09f, 0.16f, 1.0f};
    std::vector<DrawItem> items;

    // Empties the list, keeping the heap buffers of its items' names and texts for SetString,
    // so that a list rebuilt every frame does not allocate them again.
    void Clear() {
        for (DrawItem& item : items) {
            Keep(item.sprite);
            Keep(item.text);
        }
        items.clear();
    }
    // Sets an item's sprite or text, reusing a kept buffer when the value does not fit in the
    // field's own.
    void SetString(std::string& field, const std::string& value) {
        if (value.size() > field.capacity() && !spareStrings_.empty()) {
            field.swap(spareStrings_.back());
            spareStrings_.pop_back();
        }
        field.assign(value);
    }

private:
    static constexpr size_t kSpareLimit = 4096;
    void Keep(std::string& s) {
        if (s.capacity() > std::string().capacity() && spareStrings_.size() < kSpareLimit)
            spareStrings_.push_back(std::move(s));
    }
    std::vector<std::string> spareStrings_;
};

}  // namespace engine
