// The card model and the 13 classic patterns.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "CoreTestSupport.h"
#include "core/cards/Card.h"
#include "core/rules/ClassicBingoType.h"
#include "core/rules/CoreServices.h"

namespace core {

using data::ObjectType;

namespace core_test {
namespace {

// Position p holds the number p + 1, so a test can read the expected CellId straight from a
// position: 0 holds 1, 12 holds 13, 24 holds 25.
std::vector<int> Numbers1To25() {
    std::vector<int> n(25);
    std::iota(n.begin(), n.end(), 1);
    return n;
}

TEST(ClassicBingoTypeTest, ThirteenPatternsInTableOrder) {
    // Both the order of the patterns and the order of the positions inside each one are compared.
    // Positions are column + row x 5, so "col0" lists 0 to 4, which are the cells of row 0, and
    // "row0" lists 0, 5, 10, 15, 20, the cells of column 0.
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {"col0", {4, 3, 2, 1, 0}},      {"col1", {9, 8, 7, 6, 5}},      {"col2", {14, 13, 12, 11, 10}},
        {"col3", {19, 18, 17, 16, 15}}, {"col4", {24, 23, 22, 21, 20}}, {"row0", {0, 5, 10, 15, 20}},
        {"row1", {1, 6, 11, 16, 21}},   {"row2", {2, 7, 12, 17, 22}},   {"row3", {3, 8, 13, 18, 23}},
        {"row4", {4, 9, 14, 19, 24}},   {"diagonal1", {24, 18, 12, 6, 0}}, {"diagonal2", {4, 8, 12, 16, 20}},
        {"corner", {4, 24, 0, 20}},
    };
    // An ASSERT, because the loop below indexes the table up to expected.size() and would run past
    // the end of a shorter one.
    ASSERT_EQ(ClassicBingoType::BingoClassicTypes().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ClassicBingoType::BingoClassicTypes()[i], expected[i].first);
        EXPECT_EQ(ClassicBingoType::GetClassicBingoCellIndex(expected[i].first), expected[i].second) << expected[i].first;
    }
    // A name the table does not hold gives an empty list instead of a failure.
    EXPECT_TRUE(ClassicBingoType::GetClassicBingoCellIndexInfo("square").empty());
    EXPECT_TRUE(ClassicBingoType::GetClassicBingoCellIndexInfo("row9").empty());
}

TEST(ClassicBingoTypeTest, ReturnedListIsTheCallersCopy) {
    auto corner = ClassicBingoType::GetClassicBingoCellIndex("corner");
    corner.clear();
    EXPECT_EQ(ClassicBingoType::GetClassicBingoCellIndex("corner"), (std::vector<int>{4, 24, 0, 20}));
}

TEST(ClassicBingoTypeTest, CountsEveryPatternTheCellsComplete) {
    // Top and bottom rows also complete the corners.
    EXPECT_EQ(ClassicBingoType::CheckForBingoCount({0, 1, 2, 3, 4, 20, 21, 22, 23, 24}), 3);
    // Column 2 and row 2 cross at the centre.
    EXPECT_EQ(ClassicBingoType::CheckForBingoCount({2, 7, 12, 17, 22, 10, 11, 13, 14}), 2);
    // The corner pattern is 0, 4, 20 and 24; with 24 absent three corners count for nothing.
    EXPECT_EQ(ClassicBingoType::CheckForBingoCount({0, 4, 20}), 0);
    EXPECT_EQ(ClassicBingoType::CheckForBingoCount({}), 0);
}

class CardTest : public CoreTest {};

TEST_F(CardTest, ClassicCardLightsTheCentreAndCreditsItsExp) {
    auto core = MakeClassic(1);
    core->gameGotItem = std::make_shared<GameGotItem>();
    Card card(0);
    // Position 12 is row 2, column 2, the centre. The list names the cells that start lit.
    const std::vector<int> lit{12};
    card.PrepareCellDataMode(Numbers1To25(), &lit, nullptr);

    EXPECT_TRUE(card.GetCell(2, 2)->Lighten);
    EXPECT_EQ(card.GetCellNoneLighten().size(), 24u);
    EXPECT_EQ(core->gameGotItem->GotExp, 1);
    EXPECT_EQ(card.m_waitFlyCellCount, 1);
    EXPECT_EQ(card.GetCell(3, 2)->CellId, 14);  // position 13: row 2, column 3
    // The card holds 1 to 25, so the first number off the card is 26 and 75 - 25 = 50 numbers
    // remain.
    EXPECT_EQ(card.exclusiveCellIdAllNum.front(), 26);
    EXPECT_EQ(card.exclusiveCellIdAllNum.size(), 50u);
}

TEST_F(CardTest, ModeCardLightsNothing) {
    // This setting is static and has to be 0 before the card is prepared: with a null lit list and
    // a default of 0 no cell starts lit.
    GameCore::DefaultLightedNum() = 0;
    Card card(0);
    card.PrepareCellDataMode(Numbers1To25(), nullptr, nullptr);
    EXPECT_EQ(card.GetCellNoneLighten().size(), 25u);
}

TEST_F(CardTest, ItemsGoToDifferentCellsNeverTheCentre) {
    CoreServices::SetFodderTypeProvider([] { return ObjectType::Sun; });
    GameCore::FodderPerForGooseList() = {2};
    GameCore::puzzlePerCardAmountList() = {3};
    auto core = MakeClassic(1);
    core->gameGotItem = std::make_shared<GameGotItem>();
    // Placement is random, so one seed could keep clear of the centre by chance; thirty seeds make
    // a placement rule that allows it likely to show.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Seed(seed);
        Card card(0);
        const std::vector<int> lit{12};
        card.PrepareCellDataMode(Numbers1To25(), &lit, nullptr);
        int food = 0, puzzles = 0;
        for (auto& line : card.cellsData)
            for (Cell& cell : line) {
                food += cell.ObjType == ObjectType::Sun;
                puzzles += cell.ObjType == ObjectType::Puzzles;
            }
        EXPECT_EQ(food, 2);
        EXPECT_EQ(puzzles, 3);
        EXPECT_EQ(card.m_waitFlyCellCount, 6);  // the centre and five items
        EXPECT_EQ(card.GetCell(2, 2)->ObjType, ObjectType::None);
    }
}

TEST_F(CardTest, MoreItemsThanFreeCellsPlacesAsManyAsThereAre) {
    CoreServices::SetFodderTypeProvider([] { return ObjectType::Grass; });
    // Forty items are asked for, but 20 cells start lit and position 20 is banned, which leaves
    // only 21 to 24. Placement has to end there and not search on for free cells.
    GameCore::FodderPerForGooseList() = {40};
    MakeClassic(1);
    Card card(0);
    std::vector<int> lit(20);
    std::iota(lit.begin(), lit.end(), 0);  // positions 0-19 start daubed
    const std::vector<int> banned{20};
    card.PrepareCellDataMode(Numbers1To25(), &lit, &banned);
    std::set<int> withItem;
    // cellsData is indexed by row and then column, while GetCell takes the column first. The set
    // makes the comparison independent of the order of placement.
    for (int p = 0; p < 25; ++p)
        if (card.cellsData[static_cast<size_t>(p / 5)][static_cast<size_t>(p % 5)].ObjType == ObjectType::Grass)
            withItem.insert(p);
    EXPECT_EQ(withItem, (std::set<int>{21, 22, 23, 24}));
}

TEST_F(CardTest, PowerUpGoesToAFreeCellOrNowhere) {
    GameCore::DefaultLightedNum() = 0;
    Card card(0);
    card.PrepareCellDataMode(Numbers1To25(), nullptr, nullptr);
    // With every cell lit except column 1, row 3, the random choice has a single candidate, so the
    // result is known whatever the seed.
    for (auto& line : card.cellsData)
        for (Cell& cell : line) cell.Lighten = true;
    card.GetCell(1, 3)->Lighten = false;

    // The outputs come back as row then column, the reverse of GetCell(1, 3). Both are set to -1
    // when no cell is free.
    int row = 0, col = 0;
    ASSERT_TRUE(card.PutPowerupsToCell(ObjectType::EXP, row, col));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(card.GetCell(1, 3)->ObjId, 1);
    EXPECT_FALSE(card.PutPowerupsToCell(ObjectType::Chips, row, col));  // the only free cell now has an item
    EXPECT_EQ(row, -1);
    EXPECT_EQ(col, -1);
}

TEST_F(CardTest, NumberMatchUsesEachCalledNumberOnce) {
    GameCore::DefaultLightedNum() = 0;
    Card card(0);
    card.PrepareCellDataMode(Numbers1To25(), nullptr, nullptr);
    // The card holds 6 once and 99 not at all. The match removes one 6 from the caller's list and
    // leaves the second 6 and the 99 for later use.
    std::vector<int> balls{6, 6, 99};
    std::vector<Cell*> notMatch;
    const auto match = card.GetAllCellNumberMatch(balls, notMatch);
    ASSERT_EQ(match.size(), 1u);
    EXPECT_EQ(match[0]->CellId, 6);
    EXPECT_EQ(balls, (std::vector<int>{6, 99}));
    EXPECT_EQ(notMatch.size(), 24u);
    EXPECT_EQ(notMatch[0]->CellId, 1);  // column by column: column 0 row 0, then row 1 ...
    // The next cell down column 0 is row 1, number 6, which matched and is left out, so row 2 with
    // number 11 follows.
    EXPECT_EQ(notMatch[1]->CellId, 11);
}

}  // namespace
}  // namespace core_test

}  // namespace core
