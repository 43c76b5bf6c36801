// Procedural pictures: anti-aliased coverage, and the catalogue's defensive reading.
#include <cmath>

#include "engine/Log.h"
#include "engine/render/SpriteRasteriser.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {
using engine::SpriteCatalogue;
using engine::SpriteRasteriser;

// Turns small JSON sprite documents into pixels and checks the result. Each test adds its
// documents to the SpriteCatalogue, looks a definition up by name, has SpriteRasteriser paint it
// into an RgbaImage and reads single colour or alpha bytes back. The catalogue is shared static
// state, which the PictureTest base prepares before each test, so entries stay within one test.
// The last test feeds malformed documents and reads the log as well as the count of added entries.
class SpriteRasteriserTest : public render_test::PictureTest {};

// The result of Find is dereferenced unchecked, so a test has to add the name first. Where a
// lookup may miss, the tests call Find themselves and look at the pointer.
engine::RgbaImage Picture(const char* name) { return SpriteRasteriser::Rasterise(*SpriteCatalogue::Find(name)); }

TEST_F(SpriteRasteriserTest, CircleEdgeIsAntiAliasedAndCoversItsArea) {
    // Both circles fill the square from 10 to 30, so they have radius 10 and their centre at (20,
    // 20). They differ only in the soft edge.
    SpriteCatalogue::AddDocument(R"({"sprites": {
        "disc": {"size": [40, 40], "layers": [{"shape": "circle", "rect": [10, 10, 20, 20], "fill": "#FFFFFF"}]},
        "soft": {"size": [40, 40], "layers": [{"shape": "circle", "rect": [10, 10, 20, 20], "fill": "#FFFFFF", "soft": 6}]}
    }})", "test");
    const engine::RgbaImage disc = Picture("disc");
    // Sums alpha as a fraction of a pixel, so a half covered edge pixel counts 0.5 and the total
    // can be compared with the true area.
    double covered = 0;
    int partial = 0;
    for (int y = 0; y < disc.height; ++y)
        for (int x = 0; x < disc.width; ++x) {
            const int a = disc.At(x, y)[3];
            covered += a / 255.0;
            if (a > 0 && a < 255) ++partial;
        }
    // The area is about 314.2 pixels and the tolerance 2 % of it, about 6.3.
    EXPECT_NEAR(covered, M_PI * 10 * 10, M_PI * 100 * 0.02) << "coverage adds up to the disc's area";
    EXPECT_GT(partial, 20) << "the edge is blended, not stair-stepped";
    EXPECT_EQ(disc.At(20, 20)[3], 255);
    EXPECT_EQ(disc.At(2, 2)[3], 0);
    // Walks right from the centre along row 20. Stopping at x + 1 < 40 keeps the right-hand
    // neighbour inside the image.
    for (int x = 20; x + 1 < 40; ++x) EXPECT_GE(disc.At(x, 20)[3], disc.At(x + 1, 20)[3]) << "fades outwards at x " << x;

    const engine::RgbaImage soft = Picture("soft");
    int softPartial = 0;
    // A pixel takes four bytes with alpha last, hence the start at 3 and the step of 4. The
    // comparison adds 1 for each partly transparent pixel.
    for (size_t i = 3; i < soft.pixels.size(); i += 4) softPartial += soft.pixels[i] > 0 && soft.pixels[i] < 255;
    EXPECT_GT(softPartial, partial * 3) << "a soft edge ramps over several pixels";
}

TEST_F(SpriteRasteriserTest, ShapesBordersAndGradientsPaintTheRightPixels) {
    SpriteCatalogue::AddDocument(R"({"sprites": {
        "star": {"size": [64, 64], "layers": [{"shape": "star", "fill": "#FFFF00"}]},
        "ring": {"size": [64, 64], "layers": [{"shape": "ring", "thickness": 8, "fill": "#FF0000"}]},
        "bordered": {"size": [64, 64], "layers": [{"shape": "roundrect", "radius": 10, "fill": {"vertical": ["#FFFFFF", "#000000"]},
                     "border": {"width": 4, "color": "#0000FF"}}]}
    }})", "test");
    const engine::RgbaImage star = Picture("star");
    EXPECT_EQ(star.At(32, 34)[3], 255) << "centre";
    EXPECT_EQ(star.At(32, 9)[3], 255) << "the top point";
    // A limit of 10 rather than 0 leaves room for a trace of edge blending.
    EXPECT_LT(star.At(32, 2)[3], 10) << "the star is centred, its tip below the top edge";
    EXPECT_EQ(star.At(8, 8)[3], 0) << "between two points";

    const engine::RgbaImage ring = Picture("ring");
    EXPECT_EQ(ring.At(32, 32)[3], 0) << "a ring is hollow";
    // Row 3 lies within the 8 pixel band of the ring, while (32, 32) is in its hole.
    EXPECT_EQ(ring.At(32, 3)[3], 255);

    const engine::RgbaImage box = Picture("bordered");
    // Row 1 is inside the 4 pixel border, so it shows pure blue: channel 2 is full and channel 0
    // empty.
    EXPECT_EQ(box.At(32, 1)[2], 255) << "border colour at the edge";
    EXPECT_EQ(box.At(32, 1)[0], 0);
    // Rows 10 and 54 lie clear of the border at the top and bottom, so only the fill is compared.
    EXPECT_GT(box.At(32, 10)[0], box.At(32, 54)[0]) << "the vertical gradient darkens downwards";
    EXPECT_EQ(box.At(0, 0)[3], 0) << "rounded corner";
}

TEST_F(SpriteRasteriserTest, EntriesCanBeMadeLikeOthersWithOtherColoursAndSizes) {
    // The entries red and small stand before the blue they refer to, so a base cannot be looked up
    // among the entries already read alone.
    SpriteCatalogue::AddDocument(R"({"sprites": {
        "red": {"like": "blue", "recolor": {"#0000FF": "#FF0000"}},
        "small": {"like": "blue", "size": [16, 16]},
        "blue": {"size": [32, 32], "slice": 8, "layers": [{"shape": "circle", "inset": 4, "fill": "#0000FF"}]}
    }})", "test");
    const engine::RgbaImage red = Picture("red");
    EXPECT_EQ(red.At(16, 16)[0], 255) << "a base defined later in the file is found";
    EXPECT_EQ(red.At(16, 16)[2], 0);
    const engine::SpriteDef* small = SpriteCatalogue::Find("SMALL");
    ASSERT_NE(small, nullptr) << "names are found ignoring case";
    EXPECT_EQ(small->width, 16);
    // Going from 32 to 16 halves everything: the inset of 4 becomes 2 and the slice of 8 becomes
    // 4.
    EXPECT_FLOAT_EQ(small->layers[0].box.x, 2) << "layers scale with the size";
    EXPECT_FLOAT_EQ(small->slice[0], 4);
}

TEST_F(SpriteRasteriserTest, BadCatalogueDataIsLoggedAndSkipped) {
    struct Case {
        const char* json;
        int added;
        const char* logged;
    };
    // The added count is of entries kept, not of faultless ones. A sprite with a bad layer still
    // counts 1 and a cycle of two counts 2, while an entry that is no object, or a document
    // without sprites, counts 0.
    const Case cases[] = {
        {"not json", 0, "not a JSON object"},
        {R"({"pictures": {}})", 0, "no \"sprites\""},
        {R"({"sprites": {"a": {"layers": [{"shape": "blob"}]}}})", 1, "unknown shape blob"},
        {R"({"sprites": {"a": {"size": [0, 99999]}}})", 1, "size needs"},
        {R"({"sprites": {"a": {"layers": [{"fill": "#GG0000"}]}}})", 1, "bad colour"},
        {R"({"sprites": {"a": {"layers": [{"rect": [1, 2]}]}}})", 1, "rect needs"},
        {R"({"sprites": {"a": {"like": "nothing"}}})", 1, "like an unknown sprite"},
        {R"({"sprites": {"a": {"like": "b"}, "b": {"like": "a"}}})", 2, "cycle"},
        {R"({"sprites": {"a": {"layers": [{"shape": "path", "vertices": [[0, 0]]}]}}})", 1, "at least three"},
        {R"({"sprites": {"a": 5}})", 0, "not an object"},
        // Numbers a float cannot hold would not convert.
        {R"({"sprites": {"a": {"layers": [{"rect": [1e300, 0, 1, 1]}]}}})", 1, "rect needs"},
        {R"({"sprites": {"a": {"layers": [{"radius": -1e39}]}}})", 1, "radius is not a number that fits a float"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message logged by an earlier one cannot satisfy this
        // check.
        engine::LogCapture log;
        EXPECT_EQ(SpriteCatalogue::AddDocument(c.json, "case"), c.added) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.json;
    }
    // Whatever was added still rasterises.
    if (const engine::SpriteDef* a = SpriteCatalogue::Find("a")) {
        // Only the definition of a that stands after the last case is painted, and only a
        // non-empty image is asked for.
        EXPECT_FALSE(SpriteRasteriser::Rasterise(*a).Empty());
    }
}

}  // namespace
