#pragma once
// The sprite catalogue: every sprite name the game draws, mapped to a procedural picture made of
// layers (shapes with fills, borders, soft shadows and text glyphs). The definitions are read
// from every JSON file under the resource folder's Sprites/ (format in docs/sprites.md). A PNG
// with the sprite's name (Sprites/<name>.png or <name>.png) replaces the picture; its size and
// slice border then come from the file and the catalogue entry (if any) respectively.
//
// Load() reads the files; Find() returns nothing for a name the catalogue does not know. Bad
// entries are logged and skipped, never fatal.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct SpritePaint {
    enum class Kind { None, Solid, Vertical, Horizontal, Radial };
    Kind kind = Kind::None;
    Color from = Color::White();  // solid colour; top, left or centre of a gradient
    Color to = Color::White();    // bottom, right or edge of a gradient
    Vector2 center{0.5f, 0.5f};   // radial: centre, as a fraction of the layer's box
    float radius = 0.5f;          // radial: fraction of the box size where `to` is reached
};

struct SpriteLayer {
    enum class Shape { Rect, RoundRect, Pill, Circle, Ring, Star, Badge, Polygon, Triangle, Diamond, Path, Text };
    Shape shape = Shape::Rect;
    // The layer's box in sprite pixels, x right and y down from the top-left corner.
    Rect box;
    float radius = 0;         // round rect corners
    float thickness = 0;      // ring
    int points = 5;           // star and badge
    float inner = 0.45f;      // star: inner radius as a fraction of the outer one; badge: scallop depth
    int sides = 6;            // polygon
    float rotation = 0;       // degrees, clockwise on the picture
    std::vector<Vector2> vertices;  // path, fractions of the box
    float soft = 0;           // edge softness in pixels (shadows); 0: one-pixel anti-aliasing
    float opacity = 1;
    SpritePaint fill;
    float borderWidth = 0;
    Color borderColor = Color::Black();
    // Text glyphs
    std::string text;
    float textSize = 0;       // pixels; 0: fit the box height
    bool bold = true;
};

struct SpriteDef {
    std::string name;
    int width = 64;
    int height = 64;
    float slice[4] = {0, 0, 0, 0};  // 9-slice border in pixels: left, bottom, right, top
    std::vector<SpriteLayer> layers;

    bool HasSlice() const { return slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0; }
};

class SpriteCatalogue {
public:
    // Reads every Sprites/**/*.json under the resource folder (replacing what was loaded).
    static void Load();
    // Parses one catalogue document and adds its entries (the catalogue then counts as loaded);
    // returns how many were added.
    static int AddDocument(std::string_view json, std::string_view origin);
    static void Clear();
    static bool Loaded();

    // The definition of a name (exact, then ignoring case), or nothing.
    static const SpriteDef* Find(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace engine
