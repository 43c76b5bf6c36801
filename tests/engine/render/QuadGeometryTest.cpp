// Which part of a quad a filled, sliced or uv-cropped image covers.
#include "engine/render/QuadGeometry.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestSupport.h"

namespace {
using engine::FillMethod;
using engine::QuadGeometry;
using engine::QuadMesh;
using engine::Vector2;

// Takes the side of p against each edge and accepts it unless the signs are mixed. Either winding
// therefore works, and a point on an edge counts as inside. For (0,0), (0,1), (1,1) and p (0.25,
// 0.75) the values are -0.25, -0.25 and -0.5, so p is inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = cross(p, a, b), d2 = cross(p, b, c), d3 = cross(p, c, a);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// Reads the indices in threes, as a triangle list. A mesh without indices covers nothing.
bool Covers(const QuadMesh& mesh, Vector2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (InTriangle(p, mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                       mesh.vertices[mesh.indices[i + 2]].position))
            return true;
    return false;
}

TEST(QuadGeometry, FillsCoverTheSweptPartForEveryMethodOriginAndDirection) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;  // in the unit square, y up
    };
    // Each case has a point just swept and one left out. A horizontal fill of 0.3 from origin 0
    // covers x 0 to 0.3, so 0.2 is in and 0.4 is out, while origin 1 fills from the right and
    // covers 0.7 to 1. The full circle must reach close to the corner, so its outside point lies
    // off the quad.
    const Case cases[] = {
        {FillMethod::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},   // bottom, to the left
        {FillMethod::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},  // bottom, to the right
        {FillMethod::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},   // top, to the right
        {FillMethod::Radial360, 1, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},        // right, lower half
        {FillMethod::Radial360, 3, true, 0.75f, {0.8f, 0.8f}, {0.2f, 0.2f}},       // left, three quarters
        {FillMethod::Radial180, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {FillMethod::Radial180, 1, true, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
        {FillMethod::Radial180, 2, false, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {FillMethod::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial90, 0, false, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        {FillMethod::Radial90, 2, true, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        {FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 1, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}},
        {FillMethod::Radial360, 0, true, 1.0f, {0.99f, 0.01f}, {1.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        // On a unit quad at the origin, positions equal fractions of the picture, which lets the
        // texture coordinates be compared with them directly.
        engine::DrawItem item = render_test::Quad(engine::DrawItem::Kind::Sprite, 0, 0, 1, 1);
        item.imageType = engine::ImageType::Filled;
        item.fillMethod = c.method;
        item.fillOrigin = c.origin;
        item.fillClockwise = c.clockwise;
        item.fillAmount = c.amount;
        QuadMesh mesh;
        QuadGeometry::Build(item, {1, 1}, nullptr, mesh);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
        EXPECT_TRUE(Covers(mesh, c.inside)) << what;
        EXPECT_FALSE(Covers(mesh, c.outside)) << what;
        for (const auto& v : mesh.vertices) {
            // Texture coordinates follow the positions (v runs downwards).
            EXPECT_NEAR(v.uv.x, v.position.x, 1e-4f) << what;
            EXPECT_NEAR(v.uv.y, 1 - v.position.y, 1e-4f) << what;
        }
    }
    engine::DrawItem none = render_test::Quad(engine::DrawItem::Kind::Sprite, 0, 0, 1, 1);
    none.imageType = engine::ImageType::Filled;
    // A fill of zero must give no triangles at all, not ones without area.
    none.fillAmount = 0;
    QuadMesh mesh;
    QuadGeometry::Build(none, {1, 1}, nullptr, mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(QuadGeometry, SlicedBordersShrinkInProportionWhenTheQuadIsSmall) {
    // Two borders of 8 need 16 units but the quad is 10 wide, so they shrink by 10/16 to 5 each.
    // The height of 40 has room for both, so they stay 8 high.
    engine::DrawItem item = render_test::Quad(engine::DrawItem::Kind::Sprite, 0, 0, 10, 40);
    item.imageType = engine::ImageType::Sliced;
    const float slice[4] = {8, 8, 8, 8};
    QuadMesh mesh;
    QuadGeometry::Build(item, {32, 32}, slice, mesh);
    // The bottom-left corner piece comes first: 5 wide (shrunk) and 8 high (kept).
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{5, 8}));
    // The texture side does not shrink: the corner still shows its full 8 of 32 pixels, a quarter.
    // With v running down, its upper edge is at 0.75.
    EXPECT_EQ(mesh.vertices[2].uv, (Vector2{0.25f, 0.75f}));
    // Of the 3 x 3 pieces the middle column has no width, which leaves six pieces of two
    // triangles, 36 indices.
    EXPECT_EQ(mesh.indices.size(), 6u * 6u) << "the zero-width middle column is left out";
}

TEST(QuadGeometry, RotatedQuadAndUvRectangleMapTheWholePicture) {
    engine::DrawItem item;
    // The corners form a square standing on its tip, so a result built from an upright bounding
    // box would miss them.
    item.corners[0] = {10, 0};
    item.corners[1] = {0, 10};
    item.corners[2] = {10, 20};
    item.corners[3] = {20, 10};
    // Position and size of the part shown: the right half of the picture at full height.
    item.uv = {0.5f, 0, 0.5f, 1};
    QuadMesh mesh;
    QuadGeometry::Build(item, {4, 4}, nullptr, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Vector2::Distance(mesh.vertices[i].position, item.corners[i]), 0, 1e-4f);
    // Corner 0 is the part's bottom left, so u is 0.5 and v is 1. The opposite corner is the top
    // right, (1, 0).
    EXPECT_EQ(mesh.vertices[0].uv, (Vector2{0.5f, 1}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vector2{1, 0}));
}

}  // namespace
