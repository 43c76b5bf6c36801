#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::ApproximateTextMeasurer;
using engine::FontStyle;

TEST(ApproximateTextMeasurer, WrapsAtSpacesAndInsideLongWordsAndCountsCharacters) {
    const ApproximateTextMeasurer m;
    const float a = 20 * 0.55f, space = 20 * 0.3f, line = 20 * 1.15f;
    EXPECT_EQ(m.Measure("", 20, FontStyle::Normal, 0, 1), (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(m.Measure("abcd", 20, FontStyle::Normal, 0, 1).x, 4 * a);
    EXPECT_FLOAT_EQ(m.Measure("héllo", 20, FontStyle::Normal, 0, 1).x, 5 * a);  // code points, not bytes
    // "ab cd" at a width that holds one word: two lines, as wide as the wider word.
    const auto wrapped = m.Measure("ab cd", 20, FontStyle::Normal, 3 * a, 1);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * line);
    EXPECT_FLOAT_EQ(wrapped.x, 2 * a);
    EXPECT_FLOAT_EQ(m.Measure("ab cd", 20, FontStyle::Normal, 0, 1).x, 4 * a + space);
    // A word longer than the line breaks inside; explicit breaks and line spacing count.
    EXPECT_FLOAT_EQ(m.Measure("abcdefgh", 20, FontStyle::Normal, 3 * a, 1).y, 3 * line);
    EXPECT_FLOAT_EQ(m.Measure("a\nb\nc", 20, FontStyle::Normal, 0, 1.5f).y, 3 * line * 1.5f);
    // Wide scripts break between characters.
    EXPECT_FLOAT_EQ(m.Measure("一二三四", 20, FontStyle::Normal, 45, 1).y, 2 * line);
    EXPECT_GT(m.Measure("abcd", 20, FontStyle::Bold, 0, 1).x, 4 * a);
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFits) {
    auto* canvas = MakeCanvas();
    auto* text = MakeNode(canvas, "Title", {0, 0}, {110, 40})->AddComponent<engine::Text>();
    text->SetText("abcdefghij");  // 10 characters: 0.55 x size x 10 <= 110 -> size <= 20
    text->SetBestFit(true);
    text->SetBestFitSizes(8, 60);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->ResolvedFontSize(), 20.0f);
    text->SetBestFitSizes(25, 60);  // nothing fits: the minimum
    EXPECT_EQ(text->ResolvedFontSize(), 25.0f);

    Engine().StepFrames(1);
    const auto& item = ui_->FrameDrawList().items.at(0);
    EXPECT_EQ(item.text, "abcdefghij");
    EXPECT_EQ(item.fontSize, 25.0f);
    EXPECT_FALSE(item.wrap);
    EXPECT_TRUE(item.truncate);
}

}  // namespace
}  // namespace ui_test
