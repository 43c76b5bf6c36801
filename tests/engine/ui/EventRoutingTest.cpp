#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::UiTestDriver;
using engine::Vector2;

TEST_F(UiTest, TapClicksTheTopmostButtonOnly) {
    auto* canvas = MakeCanvas();
    int below = 0, above = 0;
    MakeButton(canvas, "Below", {0, 0}, {200, 100}, &below);
    MakeButton(canvas, "Above", {50, 0}, {200, 100}, &above);  // later sibling: drawn on top
    ASSERT_TRUE(UiTestDriver::Tap("Canvas/Below"));  // centre (667, 375) is covered by Above
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    UiTestDriver::TapAt({667 - 90, 375});  // only Below there
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    EXPECT_FALSE(UiTestDriver::Tap("Canvas/Missing"));
}

}  // namespace
}  // namespace ui_test
