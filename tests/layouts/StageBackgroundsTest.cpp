// Every stage's background shows a scene, not a bare gradient: the summary's puzzle card shows
// the stage's picture piece by piece, so there must be something to see as it fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/Layers.h"
#include "data/CSVManager.h"
#include "engine/render/SpritePictures.h"
#include "framework/panels/UT_Helper.h"
#include "framework/startup/AppStart.h"
#include "tests/support/TestEngine.h"

namespace {

class StageBackgrounds : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterLayers();
        framework::AppStart::StartManagersNow();
    }
};

// The share of the picture's rows that cross the edge of a shape (a step of brightness between
// two neighbouring pixels): none for a gradient, soft glows or not, however its colours run.
double ShareOfRowsWithShapes(const engine::RgbaImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 1; x < image.width; ++x) {
            const uint8_t* a = image.At(x - 1, y);
            const uint8_t* b = image.At(x, y);
            if (std::abs((a[0] + a[1] + a[2]) - (b[0] + b[1] + b[2])) > 45) {
                ++rows;
                break;
            }
        }
    }
    return static_cast<double>(rows) / image.height;
}

TEST_F(StageBackgrounds, EveryStageShowsAScene) {
    const auto& stages = data::CSVManager::Instance().CSVStageConfig;
    ASSERT_GT(stages.Count(), 0u);
    for (size_t id = 0; id < stages.Count(); ++id) {
        const std::string sprite = framework::UT_Helper::GetStageBackgroudPathHead(static_cast<int>(id));
        auto picture = engine::SpritePictures::Get(sprite);
        ASSERT_FALSE(picture->placeholder) << sprite;
        EXPECT_GT(ShareOfRowsWithShapes(picture->image), 0.2) << sprite << " is a bare gradient";
    }
}

}  // namespace
