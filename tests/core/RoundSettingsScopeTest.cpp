// The round settings belong to the engine; the scope saves them, starts from their initial values
// and puts the saved ones back.
#include <gtest/gtest.h>

#include <memory>

#include "core/rules/GameCoreClassic.h"
#include "core/rules/RoundSettingsScope.h"
#include "engine/Engine.h"

namespace core {

TEST(RoundSettingsScope, StartsFromTheInitialValuesAndRestoresTheSavedOnes) {
    const RoundSettingsScope outer;
    GameCore::PlayCardNum() = 3;
    GameCore::currentThemeId() = 7;
    GameCore::currentThemeType() = data::GameMode::Classic;
    GameCore::currentBingoLimitCount() = 2;
    GameCore::HatchBallDefaultNum() = 31;
    GameCore::FodderPerForGooseList() = {1, 2};
    GameCore::Instance() = std::make_shared<GameCoreClassic>();
    const auto rules = GameCore::Instance();
    {
        const RoundSettingsScope inner;
        EXPECT_EQ(GameCore::PlayCardNum(), 0);
        EXPECT_EQ(GameCore::currentThemeId(), 0);
        EXPECT_EQ(GameCore::currentBingoLimitCount(), 4);
        EXPECT_EQ(GameCore::HatchBallDefaultNum(), 29);
        EXPECT_TRUE(GameCore::FodderPerForGooseList().empty());
        EXPECT_EQ(GameCore::Instance(), nullptr);
        GameCore::PlayCardNum() = 6;
        GameCore::puzzlePerCardAmountList() = {9};
    }
    EXPECT_EQ(GameCore::PlayCardNum(), 3);
    EXPECT_EQ(GameCore::currentThemeId(), 7);
    EXPECT_EQ(GameCore::currentBingoLimitCount(), 2);
    EXPECT_EQ(GameCore::HatchBallDefaultNum(), 31);
    EXPECT_EQ(GameCore::FodderPerForGooseList(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(GameCore::puzzlePerCardAmountList().empty());
    EXPECT_EQ(GameCore::Instance(), rules);
}

// A second run in one process (or the next test) used to start from the last run's cards, bet,
// stage and rules object.
TEST(RoundSettings, ANewEngineStartsFromTheInitialValues) {
    engine::EngineOptions options;
    options.openPreferences = false;
    {
        engine::Engine first(options);
        GameCore::PlayCardNum() = 6;
        GameCore::BetPerCard() = 50;
        GameCore::currentThemeId() = 9;
        GameCore::FodderPerForGooseList() = {1};
        GameCore::Instance() = std::make_shared<GameCoreClassic>();
    }
    engine::Engine next(options);
    EXPECT_EQ(GameCore::PlayCardNum(), 0);
    EXPECT_EQ(GameCore::BetPerCard(), 0);
    EXPECT_EQ(GameCore::currentThemeId(), 0);
    EXPECT_TRUE(GameCore::FodderPerForGooseList().empty());
    EXPECT_EQ(GameCore::Instance(), nullptr);
}

}  // namespace core
