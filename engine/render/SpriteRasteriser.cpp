/*
 * Builds a sprite picture by blending a definition's layers, in list order, into one image. For a
 * shape layer the vertices are computed once, then each pixel near the box is moved into the
 * layer's own frame, given a signed distance, and turned into a coverage and a paint colour. Text
 * layers bypass the distances and take their coverage from the alpha of rendered glyphs. Both
 * kinds share the same local frame and gradient lookup, so a paint behaves alike on shapes and
 * text. Nothing is kept between calls except what the font library holds.
 */
#include "engine/render/SpriteRasteriser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Math.h"
#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Signed distance to an axis-aligned box centred on the origin. Outside, the positive overshoots
// form a right triangle: half {10, 5} and q {13, 9} give overshoots 3 and 4, so 5. Inside, both
// overshoots are negative and the one nearer zero is the distance to the closest side: q {8, 0}
// gives -2.
float BoxDistance(Vector2 q, Vector2 half) {
    const float dx = std::fabs(q.x) - half.x;
    const float dy = std::fabs(q.y) - half.y;
    const float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
}

// Exact for a circle, a first-order estimate for an ellipse: the implicit value divided by its
// gradient. It is zero on the edge and has the right sign on both sides, which is what the
// coverage needs. Half {20, 10} and q {40, 0} give k0 = 2 and k1 = 0.1, so 2 * 1 / 0.1 = 20.
float EllipseDistance(Vector2 q, Vector2 half) {
    if (std::fabs(half.x - half.y) < 1e-3f) return q.Length() - half.x;
    const float k0 = Vector2(q.x / half.x, q.y / half.y).Length();
    const float k1 = Vector2(q.x / (half.x * half.x), q.y / (half.y * half.y)).Length();
    // The gradient vanishes at the centre, where the division would fail; the distance there is
    // the shorter half axis.
    if (k1 < 1e-6f) return -std::min(half.x, half.y);
    return k0 * (k0 - 1.0f) / k1;
}

// Squared distances to the edges are compared and one root is taken at the end. The sign starts as
// outside and flips for each edge crossed by a horizontal ray from the point, so the winding
// direction does not matter and concave outlines such as stars work. The list must not be empty,
// since v[0] is read at once.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        // The clamp keeps the nearest point on the segment rather than on its infinite line; the
        // floor on the divisor covers two equal vertices in a row.
        const float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
        const Vector2 b = w - e * t;
        d = std::min(d, Dot(b, b));
        // The half-open test (>= at one end, < at the other) counts a vertex level with the point
        // for one of its two edges, so a ray through a corner does not flip the sign twice by
        // mistake.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// Vertices of the polygonal shapes, centred on the origin, filling the half extents.
std::vector<Vector2> Vertices(const SpriteLayer& layer, Vector2 half) {
    std::vector<Vector2> v;
    switch (layer.shape) {
        case SpriteLayer::Shape::Star: {
            const int n = layer.points;
            // Centre the star's height: its lowest points sit above the box bottom.
            const float lowest = std::cos(kPi / n);
            // With 5 points and half.y = 50, the lowest tips reach 0.809 * 50 = 40.5 below the
            // centre while the top tip reaches 50 above it. The shift of 4.8 puts both about 45.2
            // away.
            const float shift = (1.0f - lowest) * 0.5f * half.y;
            for (int i = 0; i < n * 2; ++i) {
                // Starting at -90 degrees puts the first tip at the top, because y grows
                // downwards. Even steps are tips, odd steps are the notches at `inner` of the
                // radius.
                const float angle = -kPi / 2 + i * kPi / n;
                const float rho = (i % 2 == 0) ? 1.0f : layer.inner;
                v.push_back({std::cos(angle) * half.x * rho, std::sin(angle) * half.y * rho + shift});
            }
            break;
        }
        case SpriteLayer::Shape::Polygon:
            for (int i = 0; i < layer.sides; ++i) {
                const float angle = -kPi / 2 + i * 2 * kPi / layer.sides;
                v.push_back({std::cos(angle) * half.x, std::sin(angle) * half.y});
            }
            break;
        case SpriteLayer::Shape::Triangle:
            v = {{0, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            break;
        case SpriteLayer::Shape::Diamond:
            v = {{0, -half.y}, {half.x, 0}, {0, half.y}, {-half.x, 0}};
            break;
        case SpriteLayer::Shape::Path:
            // Path vertices are fractions of the box, 0 to 1 from its top left corner: 0.5 maps to
            // the centre and 1 to the right or bottom side. Values outside that range land outside
            // the box.
            for (Vector2 f : layer.vertices) v.push_back({(f.x * 2 - 1) * half.x, (f.y * 2 - 1) * half.y});
            break;
        default:
            break;
    }
    return v;
}

// The point in the layer's own frame: centred on its box, rotation undone.
Vector2 LocalPoint(const SpriteLayer& layer, Vector2 p) {
    // Turning the point by the negative angle is equal to turning the shape by the positive one,
    // so the distance functions can assume an upright shape. With y down, a positive rotation
    // appears clockwise.
    Vector2 q = p - layer.box.Center();
    if (layer.rotation != 0) {
        const float a = -layer.rotation * kPi / 180.0f;
        q = {q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a)};
    }
    return q;
}

// `polygon` must come from Vertices for the same layer; it is read for the five vertex-based
// shapes and is empty for the others.
float ShapeDistance(const SpriteLayer& layer, Vector2 q, const std::vector<Vector2>& polygon) {
    // The small minimum keeps a box with no width or height from causing a division by zero in the
    // ellipse formula.
    const Vector2 half{std::max(layer.box.width * 0.5f, 0.01f), std::max(layer.box.height * 0.5f, 0.01f)};
    switch (layer.shape) {
        case SpriteLayer::Shape::Rect:
            return BoxDistance(q, half);
        case SpriteLayer::Shape::RoundRect:
        case SpriteLayer::Shape::Pill: {
            const float r = layer.shape == SpriteLayer::Shape::Pill
                                ? std::min(half.x, half.y)
                                : std::clamp(layer.radius, 0.0f, std::min(half.x, half.y));
            // Shrinking the box by r and then growing the result by r rounds the corners without
            // changing the outer size. The radius is limited to the shorter half side, otherwise
            // the shrunken box would have negative extents.
            return BoxDistance(q, {half.x - r, half.y - r}) - r;
        }
        case SpriteLayer::Shape::Circle:
            return EllipseDistance(q, half);
        case SpriteLayer::Shape::Ring: {
            const float t = layer.thickness;
            // Folds the disc's distance around the middle of the band, so the ring lies wholly
            // inside the box. With thickness 4, disc distances 0 and -4 become 0 (both edges), -2
            // becomes -2 (mid band) and -6 becomes 2 (the hole).
            return std::fabs(EllipseDistance(q, half) + t * 0.5f) - t * 0.5f;
        }
        case SpriteLayer::Shape::Badge: {
            // A scalloped disc: the radius dips between `points` lobes.
            const float r = std::min(half.x, half.y);
            const float angle = std::atan2(q.y, q.x);
            // The radius is r at the lobes and r * (1 - inner) between them: r = 40 and inner =
            // 0.1 swing between 40 and 36. The result is measured along the ray from the centre,
            // not to the nearest edge point.
            const float edge = r * (1.0f - layer.inner * (0.5f - 0.5f * std::cos(layer.points * angle)));
            return q.Length() - edge;
        }
        case SpriteLayer::Shape::Star:
        case SpriteLayer::Shape::Polygon:
        case SpriteLayer::Shape::Triangle:
        case SpriteLayer::Shape::Diamond:
        case SpriteLayer::Shape::Path:
            return PolygonDistance(q, polygon);
        case SpriteLayer::Shape::Text:
            break;
    }
    // Far enough out that the coverage is zero for any ordinary softness.
    return 1e9f;
}

// `q` is in the layer's local frame, so gradients turn with a rotated layer. u and v run from 0 to
// 1 across the box, and a side without length uses the middle of the gradient.
Color PaintAt(const SpritePaint& paint, Vector2 q, const Rect& box) {
    const float u = box.width > 0 ? q.x / box.width + 0.5f : 0.5f;
    const float v = box.height > 0 ? q.y / box.height + 0.5f : 0.5f;
    switch (paint.kind) {
        case SpritePaint::Kind::None:
            return Color::Clear();
        case SpritePaint::Kind::Solid:
            return paint.from;
        case SpritePaint::Kind::Vertical:
            return Color::Lerp(paint.from, paint.to, std::clamp(v, 0.0f, 1.0f));
        case SpritePaint::Kind::Horizontal:
            return Color::Lerp(paint.from, paint.to, std::clamp(u, 0.0f, 1.0f));
        case SpritePaint::Kind::Radial: {
            // Measured in fractions of the box, so the gradient is elliptical when the box is not
            // square.
            const float d = Vector2(u - paint.center.x, v - paint.center.y).Length();
            return Color::Lerp(paint.from, paint.to, std::clamp(d / std::max(paint.radius, 1e-3f), 0.0f, 1.0f));
        }
    }
    return Color::Clear();
}

// The ramp is centred on the edge, where coverage is one half. A sharp edge fades over one pixel,
// from -0.5 to 0.5; soft = 8 fades from -4 to 4, so a soft layer also spreads beyond its outline.
float Coverage(float distance, float soft) {
    const float ramp = std::max(1.0f, soft);
    return std::clamp(0.5f - distance / ramp, 0.0f, 1.0f);
}

void DrawShapeLayer(RgbaImage& image, const SpriteLayer& layer) {
    const Vector2 half{layer.box.width * 0.5f, layer.box.height * 0.5f};
    const std::vector<Vector2> polygon = Vertices(layer, half);
    // Pixels further out than the box's circumscribed circle plus the ramp cannot be touched; an
    // upright box bounds its shape itself (a wide band or range of hills touches its own rows only).
    const float ramp = std::max(1.0f, layer.soft) + 1.0f;
    // Path vertices may lie outside the box, so the reach is widened to cover them; otherwise
    // those parts would be cut off.
    Vector2 extent = half;
    for (const Vector2& v : polygon) extent = {std::max(extent.x, std::fabs(v.x)), std::max(extent.y, std::fabs(v.y))};
    const float reachX = (layer.rotation == 0 ? extent.x : extent.Length()) + ramp;
    const float reachY = (layer.rotation == 0 ? extent.y : extent.Length()) + ramp;
    const Vector2 c = layer.box.Center();
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - reachX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - reachY)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(c.x + reachX)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(c.y + reachY)));
    const bool border = layer.borderWidth > 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel's centre, which keeps shapes symmetric on the pixel grid.
            const Vector2 q = LocalPoint(layer, {x + 0.5f, y + 0.5f});
            const float d = ShapeDistance(layer, q, polygon);
            float coverage = Coverage(d, layer.soft);
            if (coverage <= 0) continue;
            Color color = PaintAt(layer.fill, q, layer.box);
            if (border) {
                // How far the pixel belongs to the area inside the border. With borderWidth 3, a
                // distance of -1 gives 0 (pure border) and -5 gives 1 (pure fill). This inner edge
                // stays sharp even when the outer one is soft.
                const float inner = Coverage(d + layer.borderWidth, 1.0f);
                if (layer.fill.kind == SpritePaint::Kind::None) {
                    color = layer.borderColor;
                    // Without a fill the inside is cut out of the coverage, leaving whatever lies
                    // beneath the layer visible.
                    coverage *= 1.0f - inner;
                } else {
                    color = Color::Lerp(layer.borderColor, color, inner);
                }
            }
            image.Blend(x, y, color, coverage * layer.opacity);
        }
}

// Draws a run of text as coverage, centred in its box, in `color` or else the layer's fill.
void BlendGlyphs(RgbaImage& image, const SpriteLayer& layer, TTF_Font* font, std::optional<Color> color) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, layer.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // The fixed byte order puts alpha at byte 3 of each pixel on any platform, which the loop
    // below relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    const int left = static_cast<int>(std::lround(layer.box.Center().x - surface->w * 0.5f));
    const int top = static_cast<int>(std::lround(layer.box.Center().y - surface->h * 0.5f));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the pitch, which may be larger than four bytes times the width.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const uint8_t alpha = row[x * 4 + 3];
            if (alpha == 0) continue;
            const Vector2 q = LocalPoint(layer, {left + x + 0.5f, top + y + 0.5f});
            const Color paint = color ? *color : PaintAt(layer.fill, q, layer.box);
            image.Blend(left + x, top + y, paint, alpha / 255.0f * layer.opacity);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}

void DrawTextLayer(RgbaImage& image, const SpriteLayer& layer) {
    const FontStyle style = layer.bold ? FontStyle::Bold : FontStyle::Normal;
    // A text size of zero or less falls back to 80% of the box height: a box 50 high gives size
    // 40.
    const int size = static_cast<int>(std::lround(layer.textSize > 0 ? layer.textSize : layer.box.height * 0.8f));
    const int outline = static_cast<int>(std::lround(layer.borderWidth));
    // The outlined glyphs go first, so that the normal glyphs cover their middle and leave a rim.
    // Both runs are centred on the same box, which keeps them aligned although their surfaces
    // differ in size.
    if (outline > 0)
        if (TTF_Font* font = FontLibrary::Instance().Get(style, size, outline))
            BlendGlyphs(image, layer, font, layer.borderColor);
    if (TTF_Font* font = FontLibrary::Instance().Get(style, size))
        BlendGlyphs(image, layer, font, std::nullopt);
}
}  // namespace

// Uses the same steps as drawing, so a hit test agrees with the painted edge. The vertices are
// rebuilt on each call.
float SpriteRasteriser::Distance(const SpriteLayer& layer, Vector2 p) {
    const Vector2 half{layer.box.width * 0.5f, layer.box.height * 0.5f};
    return ShapeDistance(layer, LocalPoint(layer, p), Vertices(layer, half));
}

// The image is at least one pixel each way, even for a definition with no size. The edge bleed
// runs once, on the finished composite.
RgbaImage SpriteRasteriser::Rasterise(const SpriteDef& def) {
    RgbaImage image(std::max(1, def.width), std::max(1, def.height));
    for (const SpriteLayer& layer : def.layers) {
        if (layer.shape == SpriteLayer::Shape::Text) DrawTextLayer(image, layer);
        else DrawShapeLayer(image, layer);
    }
    image.BleedEdges();
    return image;
}

RgbaImage SpriteRasteriser::Placeholder() {
    SpriteDef def;
    def.width = def.height = 64;
    SpriteLayer layer;
    layer.shape = SpriteLayer::Shape::RoundRect;
    // Leaves a one-pixel margin all round, so the half pixel of edge ramp outside the shape is not
    // clipped.
    layer.box = {1, 1, 62, 62};
    layer.radius = 12;
    layer.fill.kind = SpritePaint::Kind::Solid;
    layer.fill.from = layer.fill.to = Color::FromHex("#C9CED8");
    layer.borderWidth = 3;
    layer.borderColor = Color::FromHex("#9AA1AE");
    def.layers.push_back(layer);
    return Rasterise(def);
}

}  // namespace engine
