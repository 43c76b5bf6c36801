#pragma once
// Triangles for one sprite item: where each part of the picture lands in canvas space and which
// part of the texture it shows. Handles simple (optionally aspect-preserving), 9-sliced, tiled
// and filled images (horizontal, vertical, radial 90/180/360 with origin and direction). The
// quad may be rotated or scaled; it is treated as a parallelogram spanned from its bottom-left
// corner. Pure geometry, no drawing.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct QuadVertex {
    Vector2 position;  // canvas units, y up
    Vector2 uv;        // texture coordinates, 0..1, v down
};

struct QuadMesh {
    std::vector<QuadVertex> vertices;
    std::vector<int> indices;  // triangles

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// A quad as its bottom-left corner and two unit axes: local points are canvas units along the
// bottom edge (x) and the left edge (y).
struct QuadFrame {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    float width = 0;
    float height = 0;

    explicit QuadFrame(const DrawItem& item);
    Vector2 At(float lx, float ly) const { return origin + xAxis * lx + yAxis * ly; }
};

class QuadGeometry {
public:
    // Appends the triangles of `item` drawn with a picture of `pictureSize` pixels whose 9-slice
    // border is `slice` (left, bottom, right, top; zeros: none).
    static void Build(const DrawItem& item, Vector2 pictureSize, const float slice[4], QuadMesh& out);
};

}  // namespace engine
