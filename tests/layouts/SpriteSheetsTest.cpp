// Every shipped sprite sheet reads without complaint: a picture the reader rejects in part (a bad
// colour, a gradient with the wrong number of stops, an unknown shape) is drawn without that
// layer, which shows in the game only as a missing piece.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/SpriteCatalogue.h"
#include "tests/support/TestEngine.h"

namespace {
class SpriteSheets : public testing_support::EngineTest {};
}  // namespace

TEST_F(SpriteSheets, EverySheetReadsWithoutComplaint) {
    engine::LogCapture log;
    engine::SpriteCatalogue::Load();
    EXPECT_TRUE(engine::SpriteCatalogue::Loaded());
    EXPECT_FALSE(engine::SpriteCatalogue::Names().empty());
    for (const auto& line : log.Lines()) ADD_FAILURE() << line;
}
