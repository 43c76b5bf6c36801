#include "engine/render/QuadGeometry.h"

#include "engine/Math.h"
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A local rectangle (x0,y0)-(x1,y1) showing the texture's (u0,v0)-(u1,v1); v grows downwards.
void AddRect(const QuadFrame& f, float x0, float y0, float x1, float y1, float u0, float vBottom, float u1, float vTop,
             QuadMesh& out) {
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back({f.At(x0, y0), {u0, vBottom}});
    out.vertices.push_back({f.At(x0, y1), {u0, vTop}});
    out.vertices.push_back({f.At(x1, y1), {u1, vTop}});
    out.vertices.push_back({f.At(x1, y0), {u1, vBottom}});
    for (int i : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + i);
}

// The drawn area inside the quad: all of it, or the largest centred box with the picture's aspect.
Rect DrawnArea(const QuadFrame& f, const DrawItem& item, Vector2 pictureSize) {
    Rect area{0, 0, f.width, f.height};
    if (!item.preserveAspect || pictureSize.x <= 0 || pictureSize.y <= 0 || f.width <= 0 || f.height <= 0) return area;
    const float pictureAspect = pictureSize.x / pictureSize.y;
    if (f.width / f.height > pictureAspect) {
        area.width = f.height * pictureAspect;
        area.x = (f.width - area.width) * 0.5f;
    } else {
        area.height = f.width / pictureAspect;
        area.y = (f.height - area.height) * 0.5f;
    }
    return area;
}

void BuildSimple(const QuadFrame& f, const Rect& a, QuadMesh& out) {
    AddRect(f, a.x, a.y, a.x + a.width, a.y + a.height, 0, 1, 1, 0, out);
}

// Corners keep their size (shrunk in proportion when the quad is smaller than the borders);
// edges stretch along one axis, the centre along both.
void BuildSliced(const QuadFrame& f, Vector2 size, const float slice[4], QuadMesh& out) {
    float left = slice[0], bottom = slice[1], right = slice[2], top = slice[3];
    if (left + right > f.width && left + right > 0) {
        const float k = f.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > f.height && bottom + top > 0) {
        const float k = f.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {0, left, f.width - right, f.width};
    const float ys[4] = {0, bottom, f.height - top, f.height};
    const float us[4] = {0, slice[0] / size.x, 1 - slice[2] / size.x, 1};
    const float vs[4] = {1, 1 - slice[1] / size.y, slice[3] / size.y, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddRect(f, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1], out);
}

// Whole pictures repeated from the bottom-left corner; the last row and column are cut.
void BuildTiled(const QuadFrame& f, Vector2 size, QuadMesh& out) {
    constexpr int kMaxTiles = 4096;
    const int cols = static_cast<int>(std::ceil(f.width / size.x));
    const int rows = static_cast<int>(std::ceil(f.height / size.y));
    if (cols <= 0 || rows <= 0) return;
    if (static_cast<long>(cols) * rows > kMaxTiles) {
        AddRect(f, 0, 0, f.width, f.height, 0, 1, 1, 0, out);
        return;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float x0 = c * size.x, y0 = r * size.y;
            const float x1 = std::min(f.width, x0 + size.x), y1 = std::min(f.height, y0 + size.y);
            AddRect(f, x0, y0, x1, y1, 0, 1, (x1 - x0) / size.x, 1 - (y1 - y0) / size.y, out);
        }
}

struct Radial {
    Vector2 center;   // in the unit square
    float start = 0;  // degrees
    float sweep = 0;  // signed degrees of a full fill
};

// Where the sweep starts and which way it turns, for each method and origin: 360 turns about
// the centre from the bottom, right, top or left; 180 about the middle of the bottom, left,
// top or right edge; 90 about the bottom-left, top-left, top-right or bottom-right corner.
Radial RadialOf(FillMethod method, int origin, bool clockwise) {
    origin = ((origin % 4) + 4) % 4;
    const float direction = clockwise ? -1.0f : 1.0f;
    Radial r;
    switch (method) {
        case FillMethod::Radial360:
            r.center = {0.5f, 0.5f};
            r.start = -90.0f + 90.0f * origin;
            r.sweep = 360.0f * direction;
            break;
        case FillMethod::Radial180: {
            static const Vector2 centers[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            r.center = centers[origin];
            const float outward = -90.0f - 90.0f * origin;
            r.start = outward + (clockwise ? -90.0f : 90.0f);
            r.sweep = 180.0f * direction;
            break;
        }
        default: {
            static const Vector2 centers[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            r.center = centers[origin];
            const float cwStart = 90.0f - 90.0f * origin;
            r.start = clockwise ? cwStart : cwStart - 90.0f;
            r.sweep = 90.0f * direction;
            break;
        }
    }
    return r;
}

// Distance along the sweep from its start to `angle`, in [0, 360).
float SweepDistance(const Radial& r, float angle) {
    float t = (r.sweep < 0 ? r.start - angle : angle - r.start);
    t = std::fmod(t, 360.0f);
    if (t < 0) t += 360.0f;
    return t;
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 RayToEdge(Vector2 c, float degrees) {
    const Vector2 d{std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)};
    float s = 1e9f;
    if (d.x > 1e-6f) s = std::min(s, (1 - c.x) / d.x);
    if (d.x < -1e-6f) s = std::min(s, -c.x / d.x);
    if (d.y > 1e-6f) s = std::min(s, (1 - c.y) / d.y);
    if (d.y < -1e-6f) s = std::min(s, -c.y / d.y);
    return c + d * s;
}

// The covered part of the unit square, as a fan around the centre through every square
// corner the sweep passes.
std::vector<Vector2> RadialPolygon(const Radial& r, float amount) {
    const float reach = std::fabs(r.sweep) * amount;
    std::vector<float> stops{0.0f};
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - r.center;
        if (d.Length() < 1e-6f) continue;
        const float t = SweepDistance(r, std::atan2(d.y, d.x) * 180.0f / kPi);
        if (t > 1e-4f && t < reach - 1e-4f) stops.push_back(t);
    }
    stops.push_back(reach);
    std::sort(stops.begin(), stops.end());
    std::vector<Vector2> polygon{r.center};
    const float sign = r.sweep < 0 ? -1.0f : 1.0f;
    for (float t : stops) polygon.push_back(RayToEdge(r.center, r.start + sign * t));
    return polygon;
}

void BuildFilled(const QuadFrame& f, const Rect& a, const DrawItem& item, QuadMesh& out) {
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (item.fillMethod == FillMethod::Horizontal || item.fillMethod == FillMethod::Vertical) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // the kept part of the unit square, v up
        const bool fromEnd = item.fillOrigin % 2 == 1;  // right or top
        float& lo = item.fillMethod == FillMethod::Horizontal ? u0 : v0;
        float& hi = item.fillMethod == FillMethod::Horizontal ? u1 : v1;
        if (fromEnd) lo = 1 - amount;
        else hi = amount;
        AddRect(f, a.x + u0 * a.width, a.y + v0 * a.height, a.x + u1 * a.width, a.y + v1 * a.height, u0, 1 - v0, u1,
                1 - v1, out);
        return;
    }
    const std::vector<Vector2> polygon = RadialPolygon(RadialOf(item.fillMethod, item.fillOrigin, item.fillClockwise), amount);
    const int base = static_cast<int>(out.vertices.size());
    for (Vector2 p : polygon) out.vertices.push_back({f.At(a.x + p.x * a.width, a.y + p.y * a.height), {p.x, 1 - p.y}});
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + static_cast<int>(i));
        out.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

}  // namespace

QuadFrame::QuadFrame(const DrawItem& item) {
    origin = item.corners[0];
    const Vector2 x = item.corners[3] - item.corners[0];
    const Vector2 y = item.corners[1] - item.corners[0];
    width = x.Length();
    height = y.Length();
    if (width > 0) xAxis = x / width;
    if (height > 0) yAxis = y / height;
}

namespace {
void BuildParts(const DrawItem& item, Vector2 pictureSize, const float slice[4], QuadMesh& out) {
    const QuadFrame frame(item);
    if (frame.width <= 0 || frame.height <= 0) return;
    const bool hasSlice = slice && (slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0);
    const bool hasSize = pictureSize.x > 0 && pictureSize.y > 0;
    switch (item.imageType) {
        case ImageType::Sliced:
            if (hasSlice && hasSize) return BuildSliced(frame, pictureSize, slice, out);
            break;
        case ImageType::Tiled:
            if (hasSize) return BuildTiled(frame, pictureSize, out);
            break;
        case ImageType::Filled:
            return BuildFilled(frame, DrawnArea(frame, item, pictureSize), item, out);
        case ImageType::Simple:
            break;
    }
    BuildSimple(frame, DrawnArea(frame, item, pictureSize), out);
}

// Shows only the item's part of the picture (its uv rectangle, y up from the bottom).
void ApplyUvRect(const Rect& uv, QuadMesh& mesh, size_t first) {
    if (uv == Rect{0, 0, 1, 1}) return;
    for (size_t i = first; i < mesh.vertices.size(); ++i) {
        Vector2& t = mesh.vertices[i].uv;
        t = {uv.x + t.x * uv.width, 1 - (uv.y + (1 - t.y) * uv.height)};
    }
}
}  // namespace

void QuadGeometry::Build(const DrawItem& item, Vector2 pictureSize, const float slice[4], QuadMesh& out) {
    const size_t first = out.vertices.size();
    BuildParts(item, pictureSize, slice, out);
    ApplyUvRect(item.uv, out, first);
}

}  // namespace engine
