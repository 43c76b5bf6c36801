// Every mode's card page reads card 1, 2, 3 ... from left to right and top to bottom: with big
// cards each page shows two cards side by side, the lower number on the left; with small cards
// the grid reads like a book.
#include <gtest/gtest.h>

#include <cmath>

#include "core/views/CardPageBuildPos.h"
#include "data/GameMode.h"
#include "data/RecordManager.h"
#include "engine/Object.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

class CardPagesTest : public ModeTest {};

TEST_F(CardPagesTest, EveryModesCardsReadInNumberOrderOnEveryPage) {
    for (int m = 0; m < static_cast<int>(data::GameMode::Max); ++m) {
        const auto mode = static_cast<data::GameMode>(m);
        for (const bool big : {true, false}) {
            for (const int count : {2, 4, 6}) {
                const std::string what = data::GameModeName(mode) + (big ? " big " : " small ") + std::to_string(count);
                data::RecordManager::Instance().SetCardSizeMode(big);
                ASSERT_TRUE(Bench(mode, count)) << what;
                page_->GetComponent<core::CardPageBuildPos>()->RefenCardPos();
                ASSERT_EQ(cards_.size(), static_cast<size_t>(count)) << what;
                for (int i = 1; i < count; ++i) {
                    const engine::Vector2 before = cards_[static_cast<size_t>(i - 1)]->transform().LocalPosition();
                    const engine::Vector2 at = cards_[static_cast<size_t>(i)]->transform().LocalPosition();
                    // The next card stands to the right on the same row, or begins a lower row (or page).
                    const bool sameRow = std::abs(at.y - before.y) < 1.0f;
                    if (sameRow) {
                        EXPECT_GT(at.x, before.x) << what << ", card " << i + 1;
                    } else {
                        EXPECT_LT(at.y, before.y) << what << ", card " << i + 1;
                    }
                    if (big) {
                        EXPECT_EQ(sameRow, i % 2 == 1) << what << ": two cards a page, card " << i + 1;
                    }
                }
                engine::Object::DestroyImmediate(page_);
                page_ = nullptr;
                cards_.clear();
            }
        }
    }
}

}  // namespace
}  // namespace modes_test
