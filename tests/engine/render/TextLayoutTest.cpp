// Text layout with fixed metrics: every character is half the size wide, a line is the size
// high and lines are 1.2 sizes apart.
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace {
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutRequest;
using engine::Vector2;

// Checks how TextLayout breaks, shrinks and places text, using metrics simple enough to work out
// each expected number by hand. Request fills in a layout request, a test adjusts its flags, and
// LayOut measures the text through FixedMetrics. Lines reduces the result to its strings for the
// wrapping tests, while the others read sizes and positions directly. No font is loaded, so the
// results do not depend on one.
class FixedMetrics final : public engine::TextMetrics {
public:
    float Width(std::string_view s, engine::FontStyle, int size) const override {
        // Counts bytes, not characters, so the half-size rule holds for the ASCII text used here.
        return static_cast<float>(s.size()) * size * 0.5f;
    }
    float Height(engine::FontStyle, int size) const override { return static_cast<float>(size); }
    float LineSkip(engine::FontStyle, int size) const override { return size * 1.2f; }
};

std::vector<std::string> Lines(const TextLayoutRequest& request) {
    std::vector<std::string> out;
    for (const auto& line : TextLayout::LayOut(request, FixedMetrics()).lines) out.push_back(line.text);
    return out;
}

TextLayoutRequest Request(std::string text, Vector2 box, float size = 10) {
    TextLayoutRequest r;
    r.text = std::move(text);
    r.box = box;
    r.fontSize = size;
    return r;
}

TEST(TextLayout, WrapsWordsBreaksLongOnesAndKeepsLineFeeds) {
    using V = std::vector<std::string>;
    // At size 10 a character is 5 wide. "aa bb" takes exactly 25 and still fits, so a line may
    // touch the box's edge; the whole text would need 40.
    EXPECT_EQ(Lines(Request("aa bb cc", {25, 100})), (V{"aa bb", "cc"}));
    // A word with no space to break at is cut after as many characters as fit: four times 5 is 20.
    EXPECT_EQ(Lines(Request("abcdefgh", {20, 100})), (V{"abcd", "efgh"}));
    EXPECT_EQ(Lines(Request("ab\n\ncd", {100, 100})), (V{"ab", "", "cd"}));
    TextLayoutRequest overflow = Request("aa bb cc", {25, 100});
    overflow.wrap = false;
    EXPECT_EQ(Lines(overflow), (V{"aa bb cc"}));
    const auto result = TextLayout::LayOut(overflow, FixedMetrics());
    EXPECT_FLOAT_EQ(result.size.x, 40) << "overflowing text keeps its width";
}

TEST(TextLayout, TruncateDropsLinesThatDoNotFitButKeepsTheFirst) {
    TextLayoutRequest r = Request("aa bb cc", {10, 25});
    r.truncate = true;
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"aa", "bb"})) << "10 + 12 fits in 25, a third line does not";
    // The box is now lower than a single line of 10, yet one line has to remain.
    r.box.y = 5;
    EXPECT_EQ(Lines(r).size(), 1u);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    // Ten characters at size s are 5 * s wide, so a width of 50 allows size 10, half of the 20
    // asked for.
    TextLayoutRequest r = Request("abcdefghij", {50, 30}, 20);
    r.wrap = false;
    r.bestFit = true;
    EXPECT_EQ(TextLayout::LayOut(r, FixedMetrics()).pixelSize, 10);
    r.box = {500, 300};
    EXPECT_EQ(TextLayout::LayOut(r, FixedMetrics()).pixelSize, 20) << "never grows beyond the asked size";
    r.box = {1, 1};
    // No size fits a box of 1 by 1, so the search ends at its lower limit instead of going to
    // zero.
    EXPECT_EQ(TextLayout::LayOut(r, FixedMetrics()).pixelSize, TextLayout::kMinBestFitSize);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheBox) {
    struct Case {
        TextAnchor anchor;
        Vector2 topLeft;
    };
    // "ab" is 10 by 10 and y points up, so topLeft.y is the upper edge of the line. Centred in 100
    // that is 50 + 5 = 55, at the bottom 10, and the left edge is 45 when centred or 90 at the
    // right.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 100}},    {TextAnchor::UpperRight, {90, 100}},
        {TextAnchor::MiddleCenter, {45, 55}}, {TextAnchor::MiddleLeft, {0, 55}},
        {TextAnchor::LowerCenter, {45, 10}},  {TextAnchor::LowerRight, {90, 10}},
    };
    for (const Case& c : cases) {
        TextLayoutRequest r = Request("ab", {100, 100});
        r.alignment = c.anchor;
        const auto result = TextLayout::LayOut(r, FixedMetrics());
        ASSERT_EQ(result.lines.size(), 1u);
        EXPECT_EQ(result.lines[0].topLeft, c.topLeft) << static_cast<int>(c.anchor);
    }
    TextLayoutRequest two = Request("ab\nabcd", {100, 100});
    two.alignment = TextAnchor::MiddleRight;
    two.lineSpacing = 2;
    const auto result = TextLayout::LayOut(two, FixedMetrics());
    // Spacing 2 makes the line step 10 * 1.2 * 2 = 24 and the block 34 high, so its top is at 50 +
    // 17 = 67 and the second line at 67 - 24 = 43. Each line is right-aligned by its own width, 10
    // and 20.
    EXPECT_EQ(result.lines[0].topLeft, (Vector2{90, 67})) << "block of 10 + 24 centred";
    EXPECT_EQ(result.lines[1].topLeft, (Vector2{80, 43}));
}

}  // namespace
