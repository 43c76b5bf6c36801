// Every stage of the stage table plays a whole round through the play screen: its mode makes its
// own rules class, a classic card ends within the bingo cap and a mode's card with at most one
// bingo, and the payout is the cards' bingos.
#include <gtest/gtest.h>

#include "core/rules/GameCoreFactory.h"
#include "data/CSVManager.h"
#include "framework/panels/UT_Helper.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

constexpr int kStages = 25;
constexpr int kCards = 2;

class EveryStageTest : public ModeTest, public testing::WithParamInterface<int> {};

TEST_F(ModeTest, TheStageTableHoldsTheStagesPlayedBelow) {
    EXPECT_EQ(data::CSVManager::Instance().CSVStageConfig.Count(), static_cast<size_t>(kStages));
}

TEST_P(EveryStageTest, ARoundPlaysToItsSummaryAndPaysTheCardsBingos) {
    const int stage = GetParam();
    const data::CF_StageConfig::DataEntry* entry = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(stage);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(core::GameCoreFactory::CreateForMode(entry->gametype))
        << "no rules class for " << data::GameModeName(entry->gametype);

    ASSERT_TRUE(PlayRound(stage, kCards));
    ASSERT_EQ(core::GameCore::currentThemeType(), entry->gametype);
    ASSERT_TRUE(PlayToSummary(600)) << data::GameModeName(entry->gametype);
    core::GameCore& rules = *Rules();
    int64_t expected = 0;
    for (int k = 0; k < kCards; ++k) {
        const int cap = entry->gametype == data::GameMode::Classic ? core::GameCore::LimitBingoNum() : 1;
        EXPECT_LE(rules.GetBingoCount(k), cap) << "card " << k;
        expected += framework::UT_Helper::GetBingoAwardChips(rules.GetBingoCount(k), core::GameCore::BetPerCard());
    }
    const int64_t fromItems = rules.gameGotItem->GotChips;
    rules.SummaryTheRound();
    EXPECT_EQ(rules.gameGotItem->GotChips - fromItems, expected) << data::GameModeName(entry->gametype);
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStageTest, testing::Range(0, kStages),
                         [](const testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace modes_test
