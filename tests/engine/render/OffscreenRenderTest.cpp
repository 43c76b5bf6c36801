// Draws small known lists off-screen and checks pixels at known places.
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/DrawListPainter.h"
#include "engine/render/FontTextMeasurer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Color;
using engine::DrawItem;
using render_test::At;
using render_test::IsColor;
using render_test::Quad;
using render_test::Sprite;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

// Registers small sprites of known shape and colour, then lets a test fill list_ and draw it. The
// list starts on a black ground, so a pixel that nothing covers reads as kBlack.
class OffscreenRenderTest : public render_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        // The framed sprite has a red border as wide as its slice, 8, round a blue middle of 16 x
        // 16. The meeting sprite is 32 wide with slices of 16, which leaves no middle at all in
        // the source.
        engine::SpriteCatalogue::AddDocument(R"({"sprites": {
            "t/white": {"size": [16, 16], "layers": [{"shape": "rect", "fill": "#FFFFFF"}]},
            "t/red": {"size": [16, 16], "layers": [{"shape": "rect", "fill": "#FF0000"}]},
            "t/disc": {"size": [64, 64], "layers": [{"shape": "circle", "fill": "#00FF00"}]},
            "t/meeting": {"size": [32, 32], "slice": 16, "layers": [{"shape": "rect", "fill": "#00FF00"}]},
            "t/framed": {"size": [32, 32], "slice": 8, "layers": [
                {"shape": "rect", "fill": "#FF0000"}, {"shape": "rect", "inset": 8, "fill": "#0000FF"}]}
        }})", "test");
        ASSERT_TRUE(renderer_.Ready());
    }
    // Draws the whole list again, so a test may replace the items and draw a second picture.
    void Draw() { renderer_.Render(list_); }

    engine::OffscreenRenderer renderer_;
    engine::DrawList list_ = render_test::BlackList();
};

TEST_F(OffscreenRenderTest, PlainRectanglesAndSpritesLandWhereTheCanvasSaysWithYUp) {
    DrawItem rect = Quad(DrawItem::Kind::Sprite, 100, 50, 200, 100);
    rect.color = kRed;
    list_.items.push_back(rect);
    // The disc has its centre at (664, 364) and a radius of 64. The corner probed below is 61
    // units off on both axes, about 86 away, so it falls inside the quad but outside the circle.
    list_.items.push_back(Sprite("t/disc", 600, 300, 128, 128));
    Draw();

    EXPECT_THAT(At(renderer_, 200, 100), IsColor(kRed, 0.01f));
    EXPECT_THAT(At(renderer_, 200, 160), IsColor(kBlack, 0.01f)) << "above the rectangle";
    // PixelAt counts rows from the top, so canvas y 100 is row 649. At does this conversion
    // itself.
    EXPECT_THAT(renderer_.PixelAt(200, 749 - 100), IsColor(kRed, 0.01f)) << "canvas y counts from the bottom";
    EXPECT_THAT(At(renderer_, 664, 364), IsColor(kGreen, 0.01f)) << "disc centre";
    EXPECT_THAT(At(renderer_, 603, 303), IsColor(kBlack, 0.01f)) << "the disc's corner is transparent";
}

TEST_F(OffscreenRenderTest, QuarterTurnedPicturesKeepTheirTurn) {
    engine::SpriteCatalogue::AddDocument(R"({"sprites": {"t/halves": {"size": [64, 64], "layers": [
        {"shape": "rect", "rect": [0, 0, 64, 32], "fill": "#FF0000"},
        {"shape": "rect", "rect": [0, 32, 64, 32], "fill": "#00FF00"}]}}})", "turn");
    // Red on top, green below; a quarter turn anticlockwise moves the top to the left, and
    // three quarters move it to the right.
    DrawItem quarter = Sprite("t/halves", 100, 100, 64, 64);
    // The corners run bottom left, top left, top right, bottom right. They are copied first
    // because the assignments below overwrite the values they read from.
    const engine::Vector2 c[4] = {quarter.corners[0], quarter.corners[1], quarter.corners[2], quarter.corners[3]};
    // The picture's top edge, corners 1 and 2, takes the places of the old bottom left and top
    // left, so red ends up on the left.
    quarter.corners[0] = c[3], quarter.corners[1] = c[0], quarter.corners[2] = c[1], quarter.corners[3] = c[2];
    DrawItem threeQuarters = Sprite("t/halves", 300, 100, 64, 64);
    const engine::Vector2 d[4] = {threeQuarters.corners[0], threeQuarters.corners[1], threeQuarters.corners[2],
                                  threeQuarters.corners[3]};
    // Shifting the other way puts the top edge on the old right side, so red ends up on the right.
    threeQuarters.corners[0] = d[1], threeQuarters.corners[1] = d[2], threeQuarters.corners[2] = d[3],
    threeQuarters.corners[3] = d[0];
    list_.items.push_back(quarter);
    list_.items.push_back(threeQuarters);
    Draw();

    // Both quads are 64 wide and split in the middle, at x 132 and x 332, so the probes sit well
    // inside each half.
    EXPECT_THAT(At(renderer_, 110, 132), IsColor(kRed, 0.01f));
    EXPECT_THAT(At(renderer_, 155, 132), IsColor(kGreen, 0.01f));
    EXPECT_THAT(At(renderer_, 310, 132), IsColor(kGreen, 0.01f));
    EXPECT_THAT(At(renderer_, 355, 132), IsColor(kRed, 0.01f));
}

TEST_F(OffscreenRenderTest, RadialFillOfAQuarterCoversOnlyTheSweptQuadrant) {
    // The quad is centred on (500, 300), and the four probes below take one point from each
    // quadrant.
    DrawItem fill = Sprite("t/white", 400, 200, 200, 200);
    fill.imageType = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = 0;  // from the bottom
    fill.fillClockwise = true;
    // A quarter is 90 degrees. Starting at the bottom and turning clockwise, the sweep passes
    // through the lower left quadrant and stops at the left.
    fill.fillAmount = 0.25f;
    list_.items.push_back(fill);
    Draw();

    EXPECT_THAT(At(renderer_, 450, 250), IsColor(Color::White(), 0.01f)) << "lower left: from six to nine o'clock";
    EXPECT_THAT(At(renderer_, 550, 250), IsColor(kBlack, 0.01f));
    EXPECT_THAT(At(renderer_, 450, 350), IsColor(kBlack, 0.01f));
    EXPECT_THAT(At(renderer_, 550, 350), IsColor(kBlack, 0.01f));
}

TEST_F(OffscreenRenderTest, ClipRectangleCutsUntilItIsPopped) {
    DrawItem push = Quad(DrawItem::Kind::PushClip, 0, 0, 0, 0);
    // The clip is given as position and size, so it leaves x 100 to 150 and y 100 to 150 visible.
    // The item's own corners play no part.
    push.clip = {100, 100, 50, 50};
    DrawItem big = Quad(DrawItem::Kind::Sprite, 0, 0, 400, 400);
    // The quad reaches to 400, so the probes at (200, 200) and (90, 125) lie on it and are black
    // only because of the clip.
    big.color = kBlue;
    DrawItem after = Quad(DrawItem::Kind::Sprite, 500, 500, 20, 20);
    after.color = kRed;
    list_.items = {push, big, Quad(DrawItem::Kind::PopClip, 0, 0, 0, 0), after};
    Draw();

    EXPECT_THAT(At(renderer_, 125, 125), IsColor(kBlue, 0.01f));
    EXPECT_THAT(At(renderer_, 200, 200), IsColor(kBlack, 0.01f)) << "outside the clip";
    EXPECT_THAT(At(renderer_, 90, 125), IsColor(kBlack, 0.01f));
    EXPECT_THAT(At(renderer_, 510, 510), IsColor(kRed, 0.01f)) << "after PopClip nothing is clipped";

    DrawItem empty = push;
    // A clip without area must hide everything and must not be taken for having no clip.
    empty.clip = {100, 100, 0, 0};
    list_.items = {empty, big, Quad(DrawItem::Kind::PopClip, 0, 0, 0, 0)};
    Draw();
    EXPECT_THAT(At(renderer_, 100, 100), IsColor(kBlack, 0.01f)) << "an empty clip shows nothing";
}

TEST_F(OffscreenRenderTest, TintAndAlphaMultiplyAndGreyDesaturates) {
    DrawItem tinted = Sprite("t/white", 100, 100, 50, 50);
    // The tint turns white into red, and half alpha over black halves it to 0.5.
    tinted.color = {1, 0, 0, 0.5f};
    DrawItem grey = Sprite("t/red", 300, 100, 50, 50);
    grey.grey = true;
    list_.items = {tinted, grey};
    Draw();

    EXPECT_THAT(At(renderer_, 125, 125), IsColor((Color{0.5f, 0, 0, 1}), 0.02f));
    const Color g = At(renderer_, 325, 125);
    // Pure red must keep some brightness when it turns grey. The exact weight is left open, and
    // only the equality of the channels is strict.
    EXPECT_GT(g.r, 0.2f);
    EXPECT_NEAR(g.r, g.g, 0.01f);
    EXPECT_NEAR(g.g, g.b, 0.01f);
}

TEST_F(OffscreenRenderTest, SlicedImageKeepsItsBordersWhileSimpleOneStretchesThem) {
    // Both quads are ten times as wide as the 32-unit sprite, and the probes at x 130 lie 30 units
    // in. That is past a border kept at 8 but within one stretched to 80.
    DrawItem sliced = Sprite("t/framed", 100, 100, 320, 100);
    sliced.imageType = engine::ImageType::Sliced;
    DrawItem simple = Sprite("t/framed", 100, 300, 320, 100);
    list_.items = {sliced, simple};
    Draw();

    EXPECT_THAT(At(renderer_, 104, 150), IsColor(kRed, 0.01f)) << "inside the 8 unit border";
    EXPECT_THAT(At(renderer_, 130, 150), IsColor(kBlue, 0.01f)) << "sliced: the border stays 8 wide";
    EXPECT_THAT(At(renderer_, 130, 350), IsColor(kRed, 0.01f)) << "simple: the border grows to 80 wide";

    // The borders take 16 units at each side and leave 268 of the 300 to fill from a source middle
    // of zero width. The probe is the centre of the quad.
    DrawItem meeting = Sprite("t/meeting", 600, 100, 300, 200);
    meeting.imageType = engine::ImageType::Sliced;
    list_.items = {meeting};
    Draw();
    EXPECT_THAT(At(renderer_, 750, 200), IsColor(kGreen, 0.01f)) << "borders that meet still fill the middle";
}

TEST(SpritePictureFiles, APngWithTheSpritesNameWinsOverTheCatalogue) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Sprites/t");
    {
        // The unnamed stream is destroyed at the end of the statement, which writes the text out
        // and closes the file before anything reads it.
        std::ofstream(dir.Path() / "Sprites/t.json") << R"({"sprites": {
            "t/pic": {"size": [16, 16], "slice": 3, "layers": [{"shape": "rect", "fill": "#FF0000"}]}}})";
    }
    // Differs from the catalogue entry in both size and colour, 8 x 4 green against 16 x 16 red,
    // so each check below tells which source was used.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(green, (dir.Path() / "Sprites/t/pic.png").c_str()), 0);
    SDL_FreeSurface(green);
    engine::Resources::SetRoot(dir.Path());
    // Called once the root has changed, so that pictures made under the former root are not used
    // again.
    engine::SpritePictures::Reset();

    auto picture = engine::SpritePictures::Get("t/pic");
    EXPECT_TRUE(picture->fromFile);
    EXPECT_EQ(picture->Size(), (engine::Vector2{8, 4}));
    EXPECT_EQ(picture->slice[0], 3.0f) << "the catalogue entry still gives the slice border";
    EXPECT_EQ(engine::SpritePictures::NativeSize("t/pic"), (engine::Vector2{8, 4}));
    engine::OffscreenRenderer renderer;
    engine::DrawList list = render_test::BlackList();
    list.items.push_back(Sprite("t/pic", 10, 10, 40, 40));
    renderer.Render(list);
    EXPECT_THAT(At(renderer, 30, 30), IsColor(kGreen, 0.01f));

    // This test has no fixture to restore the shared root and pictures, so it does so itself,
    // before the temporary folder goes away.
    engine::Resources::SetRoot({});
    engine::SpritePictures::Reset();
}

TEST_F(OffscreenRenderTest, UnknownSpriteDrawsANeutralPanelAndIsLoggedOnce) {
    engine::LogCapture log;
    // Two items drawn in two frames make four uses of the missing sprite, which must produce a
    // single log entry.
    list_.items = {Sprite("no/such", 100, 100, 100, 100), Sprite("no/such", 300, 100, 100, 100)};
    Draw();
    Draw();
    EXPECT_EQ(log.Count("no/such"), 1);
    const Color c = At(renderer_, 150, 150);
    EXPECT_GT(c.r, 0.5f);
    EXPECT_NEAR(c.r, c.b, 0.1f);
    EXPECT_EQ(engine::SpritePictures::NativeSize("no/such"), std::nullopt);
}

TEST_F(OffscreenRenderTest, TextDrawsInsideItsBoxAndMeasuresSensibly) {
    // Text needs a font from the machine, so its absence skips the test and does not fail it.
    if (!engine::FontLibrary::Instance().Available()) GTEST_SKIP() << "no DejaVu font on this machine";
    DrawItem text = Quad(DrawItem::Kind::Text, 100, 100, 400, 80);
    text.text = "Hello";
    text.fontSize = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    list_.items = {text};
    Draw();
    int lit = 0, litOutside = 0;
    // Looks at every second pixel of an area larger than the box, so that text spilling over an
    // edge is counted too.
    for (int x = 0; x < 700; x += 2)
        for (int y = 50; y < 250; y += 2) {
            const bool inside = x >= 100 && x < 500 && y >= 100 && y < 180;
            // The conditional picks which counter is incremented.
            if (At(renderer_, static_cast<float>(x), static_cast<float>(y)).r > 0.5f) ++(inside ? lit : litOutside);
        }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(litOutside, 0);
    const Color beside = At(renderer_, 150, 140);
    EXPECT_THAT(beside, IsColor(kBlack, 0.01f)) << "centred: the box's left end stays empty";

    engine::FontTextMeasurer measurer;
    const engine::Vector2 one = measurer.Measure("Hello", 24, engine::FontStyle::Normal, 0, 1);
    const engine::Vector2 two = measurer.Measure("Hello Hello", 24, engine::FontStyle::Normal, 0, 1);
    const engine::Vector2 bold = measurer.Measure("Hello", 24, engine::FontStyle::Bold, 0, 1);
    // The width holds one "Hello" with 5 units to spare but not two, so the text breaks at the
    // space. It should then be as wide as one word and about two lines high. The calls above pass
    // 0, which sets no limit.
    const engine::Vector2 wrapped = measurer.Measure("Hello Hello", 24, engine::FontStyle::Normal, one.x + 5, 1);
    EXPECT_GT(one.x, 40);
    EXPECT_LT(one.x, 100);
    EXPECT_NEAR(one.y, 28, 5);
    // More than double, because the space between the words has a width as well.
    EXPECT_GT(two.x, one.x * 2);
    EXPECT_GT(bold.x, one.x);
    EXPECT_NEAR(wrapped.x, one.x, 0.5f);
    EXPECT_GT(wrapped.y, one.y * 1.8f);
}

}  // namespace

// The software renderer's own copies (a painter that is not given the surface it draws on) and
// the painter's prepared parts and backdrop draw the same picture.
class PreparedPartsTest : public render_test::PictureTest {
protected:
    // Sets up two ways of drawing the same list: the off-screen renderer, and a painter on a
    // software renderer of its own. The surface has the size of the logical canvas, so one canvas
    // unit is one pixel in both pictures.
    void SetUp() override {
        PictureTest::SetUp();
        engine::SpriteCatalogue::AddDocument(R"({"sprites": {
            "t/ground": {"size": [67, 38], "layers": [{"shape": "rect",
                "fill": {"radial": ["#3060A0FF", "#102040FF"], "center": [0.4, 0.6], "radius": 0.9}}]},
            "t/vignette": {"size": [67, 38], "layers": [{"shape": "rect",
                "fill": {"radial": ["#00000000", "#00000080"], "center": [0.5, 0.5], "radius": 0.75}}]},
            "t/disc": {"size": [64, 64], "layers": [{"shape": "circle", "fill": "#F0C040"}]},
            "t/framed": {"size": [32, 32], "slice": 8, "layers": [
                {"shape": "rect", "fill": "#E04040"}, {"shape": "rect", "inset": 8, "fill": "#4040E0"}]}
        }})", "test");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_ARGB8888);
        plain_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_RenderSetLogicalSize(plain_, 1334, 750);
        painter_ = std::make_unique<engine::DrawListPainter>(plain_);
        ASSERT_TRUE(prepared_.Ready());
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the painter uses the renderer, and the renderer
        // draws into the surface.
        painter_.reset();
        SDL_DestroyRenderer(plain_);
        SDL_FreeSurface(surface_);
        PictureTest::TearDown();
    }
    // Paints with both and returns the largest difference of a colour channel, in 0..255.
    int LargestDifference(const engine::DrawList& list) {
        prepared_.Render(list);
        painter_->Paint(list);
        // SDL may hold back drawing commands, so the frame is presented before the surface's
        // memory is read.
        SDL_RenderPresent(plain_);
        int largest = 0;
        for (int y = 0; y < 750; ++y)
            for (int x = 0; x < 1334; ++x) {
                const Color a = prepared_.PixelAt(x, y);
                uint32_t v = 0;
                // Rows are pitch bytes apart, which may be more than 1334 x 4. Copying the four
                // bytes avoids reading them through a pointer of another type.
                std::memcpy(&v, static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
                uint8_t r = 0, g = 0, b = 0;
                SDL_GetRGB(v, surface_->format, &r, &g, &b);
                // One side gives channels as 0 to 1 and the other as 0 to 255, so the first is
                // scaled and rounded before they are compared: 0.5 becomes 128.
                for (const auto& [p, q] : {std::pair{a.r, r}, {a.g, g}, {a.b, b}})
                    largest = std::max(largest, std::abs(static_cast<int>(std::lround(p * 255)) - q));
            }
        return largest;
    }

    engine::OffscreenRenderer prepared_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* plain_ = nullptr;
    std::unique_ptr<engine::DrawListPainter> painter_;
};

TEST_F(PreparedPartsTest, DrawLikeTheRenderersOwnScaledTintedClippedAndOrderedCopies) {
    engine::DrawList list = render_test::BlackList();
    list.items.push_back(Sprite("t/ground", 0, 0, 1334, 750));
    list.items.push_back(Sprite("t/vignette", 0, 0, 1334, 750));
    // Fractional positions and sizes make both ways round edges, where a difference of one pixel
    // would show at once.
    DrawItem sliced = Sprite("t/framed", 100.4f, 100.7f, 321.5f, 99.2f);
    sliced.imageType = engine::ImageType::Sliced;
    sliced.color = {0.8f, 0.9f, 1.0f, 1.0f};
    list.items.push_back(sliced);
    DrawItem faded = Sprite("t/disc", 200.6f, 300.3f, 90, 70);
    faded.color.a = 0.5f;
    list.items.push_back(faded);
    // Overlaps the faded disc before it and the plain quad and disc after it, so an item drawn out
    // of order changes the pixels.
    DrawItem radial = Sprite("t/disc", 230, 310, 90, 90);  // triangles, between two copies
    radial.imageType = engine::ImageType::Filled;
    radial.fillAmount = 0.6f;
    list.items.push_back(radial);
    DrawItem plain = Quad(DrawItem::Kind::Sprite, 260, 320, 40, 40);
    plain.color = {0.2f, 0.9f, 0.3f, 0.7f};
    list.items.push_back(plain);
    list.items.push_back(Sprite("t/disc", 250, 330, 64, 64));
    DrawItem clip = Quad(DrawItem::Kind::PushClip, 0, 0, 0, 0);
    // The clip spans x 600 to 750 and y 200 to 320. The grey disc starts at (720, 290) and is 64
    // wide, so both the right and the top edge cut it.
    clip.clip = {600, 200, 150, 120};
    list.items.push_back(clip);
    // Across the clip's edges at its own size (the renderer resamples a clipped scaled copy from
    // the clipped part, which shifts its filtering a little).
    DrawItem grey = Sprite("t/disc", 720, 290, 64, 64);
    grey.grey = true;
    list.items.push_back(grey);
    list.items.push_back(Quad(DrawItem::Kind::PopClip, 0, 0, 0, 0));
    // Without a font only the text is left out, and the rest of the list is still compared.
    if (engine::FontLibrary::Instance().Available()) {
        DrawItem text = Quad(DrawItem::Kind::Text, 900, 500, 300, 80);
        text.text = "B-12";
        text.fontSize = 40;
        text.color = {1.0f, 0.85f, 0.3f, 1.0f};
        text.outline = 2;
        list.items.push_back(text);
    }

    // The same list is compared twice because the first frame prepares what the second reuses. Two
    // levels of 255 are allowed for rounding.
    EXPECT_LE(LargestDifference(list), 2) << "first frame: parts and backdrop made";
    EXPECT_LE(LargestDifference(list), 2) << "second frame: both kept";
    // A backdrop kept from the frame before would still show the old colour, so it has to be made
    // again.
    list.items[1].color = {0.5f, 0.2f, 0.2f, 1.0f};
    EXPECT_LE(LargestDifference(list), 2) << "a changed layer makes the backdrop again";
    list.items.erase(list.items.begin());
    EXPECT_LE(LargestDifference(list), 2) << "one full-canvas layer: no backdrop";
}
