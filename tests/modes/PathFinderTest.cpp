// The grid path finder: the ways it picks on the card's grid (its tie-breaks decide where the
// pieces walk), what a search leaves on the grid for the next one, and the ring query.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "modes/pathfinder/AStarAlgorithm.h"
#include "modes/pathfinder/AStarAlgorithmEx.h"
#include "tests/support/TestEngine.h"

namespace {

using modes::AStarAlgorithm;
using modes::AStarAlgorithmEx;
using modes::AStarGrid;
using modes::AStarPoint;

std::vector<int> Positions(const std::vector<AStarPoint*>& path) {
    std::vector<int> out;
    for (const AStarPoint* point : path) out.push_back(point->CardPosition());
    return out;
}

std::vector<std::pair<int, int>> Places(const std::vector<AStarPoint*>& points) {
    std::vector<std::pair<int, int>> out;
    for (const AStarPoint* point : points) out.emplace_back(point->posX, point->posY);
    return out;
}

struct PathCase {
    const char* name;
    int startPos;
    int goalPos;
    std::vector<int> obstacles;  // card positions
    std::vector<int> path;       // card positions, first step first
};

AStarPoint* PointAt(AStarAlgorithm& searcher, int position) { return searcher.pointGrid->At(position / 5, position % 5); }

TEST(PathFinder, PicksTheGreedyWayWithItsTieBreaks) {
    const PathCase cases[] = {
        // After the start, open holds (3,2) (4,3) (4,1) with H 5, 5, 7: the later (4,3) is taken.
        {"bottom middle to top right", 22, 4, {}, {23, 24, 19, 14, 9, 4}},
        // Down and right tie at every step along the top row; right was appended last.
        {"corner to corner", 0, 24, {}, {1, 2, 3, 4, 9, 14, 19, 24}},
        {"around a blocked top row cell", 0, 24, {2}, {1, 6, 7, 8, 9, 14, 19, 24}},
        // A wall in the middle column with gaps at the top and bottom rows.
        {"over a wall", 10, 14, {7, 12, 17}, {11, 6, 1, 2, 3, 4, 9, 14}},
        {"neighbour", 12, 13, {}, {13}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        AStarAlgorithm searcher;
        searcher.CreatDefault();
        for (int position : c.obstacles) searcher.SetObstacle(position / 5, position % 5);
        const auto& path = searcher.FindPath(PointAt(searcher, c.startPos), PointAt(searcher, c.goalPos));
        EXPECT_EQ(Positions(path), c.path);
        EXPECT_EQ(&path, &searcher.pathPosStack);
    }
}

TEST(PathFinder, FindsNoWayWhereThereIsNone) {
    struct NoWay {
        const char* name;
        int startPos;
        int goalPos;
        std::vector<int> obstacles;
    };
    const NoWay cases[] = {
        {"goal walled in", 0, 12, {7, 11, 13, 17}},
        {"goal is an obstacle", 0, 12, {12}},
        {"start is the goal", 12, 12, {}},
    };
    for (const NoWay& c : cases) {
        SCOPED_TRACE(c.name);
        AStarAlgorithm searcher;
        searcher.CreatDefault();
        for (int position : c.obstacles) searcher.SetObstacle(position / 5, position % 5);
        EXPECT_TRUE(searcher.FindPath(PointAt(searcher, c.startPos), PointAt(searcher, c.goalPos)).empty());
    }
    AStarAlgorithm noGrid;
    AStarPoint a(0, 0, nullptr), b(0, 1, nullptr);
    EXPECT_TRUE(noGrid.FindPath(&a, &b).empty());
    AStarAlgorithmEx ex;
    AStarGrid grid(5, 5);
    EXPECT_TRUE(ex.FindPathBy(AStarPoint(0, 0), AStarPoint(7, 7), grid).empty());
}

TEST(PathFinder, ObstacleStartIsStillExpanded) {
    AStarAlgorithm searcher;
    searcher.CreatDefault();
    searcher.SetObstacle(4, 2);
    EXPECT_EQ(Positions(searcher.FindPath(PointAt(searcher, 22), PointAt(searcher, 4))),
              (std::vector<int>{23, 24, 19, 14, 9, 4}));
}

TEST(PathFinder, NextSearchEmptiesTheSameStack) {
    AStarAlgorithm searcher;
    searcher.CreatDefault();
    const auto& first = searcher.FindPath(PointAt(searcher, 0), PointAt(searcher, 24));
    ASSERT_FALSE(first.empty());
    searcher.SetObstacle(4, 4);
    const auto& second = searcher.FindPath(PointAt(searcher, 0), PointAt(searcher, 24));
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.empty());
}

// Grids without view objects keep the parents of the last search; a later search must still
// end its way at its own start and find none to a goal it cannot reach.
TEST(PathFinder, ParentsLeftByAnEarlierSearchDoNotLeakIntoTheNext) {
    AStarAlgorithm searcher;
    searcher.CreatDefault();
    ASSERT_FALSE(searcher.FindPath(PointAt(searcher, 0), PointAt(searcher, 24)).empty());
    // 4 got its parent 3 in the first search; 3 is its first neighbour opened now.
    const auto& back = searcher.FindPath(PointAt(searcher, 4), PointAt(searcher, 0));
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back()->CardPosition(), 0);
    EXPECT_LE(back.size(), 24u);
    for (const AStarPoint* point : back) EXPECT_NE(point->CardPosition(), 4);

    // 24 still carries its parent from the first search, but is walled in now.
    searcher.SetObstacle(3, 4);
    searcher.SetObstacle(4, 3);
    EXPECT_TRUE(searcher.FindPath(PointAt(searcher, 0), PointAt(searcher, 24)).empty());
}

class PathFinderOnCellViews : public testing_support::EngineTest {};

TEST_F(PathFinderOnCellViews, RepeatedSearchGivesTheSameWay) {
    engine::GameObject* card = engine::GameObject::Create("Card");
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < 25; ++i) cells.push_back(engine::GameObject::Create("Cell" + std::to_string(i), card));
    AStarAlgorithm searcher;
    searcher.pointGrid = std::make_shared<AStarGrid>(5, 5, [&](int x, int y) { return cells[static_cast<size_t>(x * 5 + y)]; });
    searcher.SetObstacle(0, 2);
    const std::vector<int> first = Positions(searcher.FindPath(PointAt(searcher, 0), PointAt(searcher, 24)));
    EXPECT_EQ(first, (std::vector<int>{1, 6, 7, 8, 9, 14, 19, 24}));
    EXPECT_EQ(Positions(searcher.FindPath(PointAt(searcher, 0), PointAt(searcher, 24))), first);
    EXPECT_EQ(PointAt(searcher, 7)->GetString(), "x:1 y:2 name:Cell7 isObstacle:False");

    // A second searcher on the same grid (one grid shared by two pieces).
    AStarAlgorithm other;
    other.pointGrid = searcher.pointGrid;
    EXPECT_EQ(Positions(other.FindPath(PointAt(other, 24), PointAt(other, 0))).back(), 0);
}

TEST(PathFinder, SearchesACloneWithPointsOfTheLiveGrid) {
    AStarGrid live(5, 5);
    live.At(0, 2)->isObstacle = true;
    AStarGrid clone = live.Clone();
    clone.At(1, 1)->isObstacle = true;
    AStarAlgorithmEx ex;
    const auto& path = ex.FindPathBy(*live.At(0, 0), *live.At(4, 4), clone);
    ASSERT_FALSE(path.empty());
    for (const AStarPoint* point : path) EXPECT_TRUE(clone.Owns(point));
    EXPECT_EQ(Positions(path), (std::vector<int>{5, 10, 11, 12, 13, 14, 19, 24}));
    EXPECT_EQ(live.At(1, 0)->parentPoint, nullptr);  // the live grid is untouched
}

TEST(PathFinder, RingQueryListsFreePointsInRowOrder) {
    AStarGrid grid(5, 5);
    AStarAlgorithmEx ex;
    using Places = std::vector<std::pair<int, int>>;
    EXPECT_EQ(::Places(ex.FindSurroundPointsByMapOfDistance(*grid.At(0, 0), grid, 1)), (Places{{0, 1}, {1, 0}, {1, 1}}));
    grid.At(1, 2)->isObstacle = true;
    EXPECT_EQ(::Places(ex.FindSurroundPointsByMapOfDistance(*grid.At(2, 2), grid, 1)),
              (Places{{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(ex.FindSurroundPointsByMapOfDistance(*grid.At(2, 2), grid, 2).size(), 16u);
    EXPECT_EQ(ex.FindSurroundPointsByMapOfDistance(*grid.At(0, 0), grid, 3).size(), 7u);

    AStarGrid big(10, 10);
    EXPECT_EQ(ex.FindSurroundPointsByMapOfDistance(*big.At(9, 9), big, 3).size(), 7u);
}

TEST(PathFinder, NeighboursComeUpDownRightLeftAndDiagonalsCutNoCorner) {
    AStarAlgorithm searcher;
    searcher.CreatDefault();
    using Places = std::vector<std::pair<int, int>>;
    const AStarPoint& centre = *searcher.pointGrid->At(2, 2);
    EXPECT_EQ(::Places(searcher.FindSurroundPointsOneMainDir(centre)), (Places{{1, 2}, {3, 2}, {2, 3}, {2, 1}}));
    searcher.SetObstacle(1, 2);  // up: the two upper diagonals would cut its corner
    EXPECT_EQ(::Places(searcher.FindSurroundPoints(centre)), (Places{{3, 2}, {2, 3}, {2, 1}, {3, 3}, {3, 1}}));
    EXPECT_EQ(::Places(searcher.FindSurroundPointsOneMainDir(*searcher.pointGrid->At(0, 0))), (Places{{1, 0}, {0, 1}}));
}

}  // namespace
