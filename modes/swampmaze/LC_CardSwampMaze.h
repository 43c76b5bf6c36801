#pragma once
// The Swamp Maze card. Daubed cells open water ways; the card's routine takes the daubs one at
// a time, oldest first: the boat sails to the goal when it can (the card wins), else wanders
// towards it; then the chaser heads for the goal (the card is lost when it can reach it) or for
// the boat. On every call interval a chaser next to the boat bites it; the third bite loses the
// card. The boat and the chaser each block the cell they stand on.
#include <deque>
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "modes/frame/ModeCard.h"
#include "modes/pathfinder/AStarAlgorithmEx.h"
#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/swampmaze/SwampMazeModeUI.h"

namespace modes {

class LC_CardSwampMaze : public ModeCard {
public:
    static inline const std::string kViewName = "SwampMazeModeUI";
    static constexpr int kOpenMark = 3;  // the goal and every daubed cell
    static constexpr int kLives = 3;
    static constexpr float kPollSeconds = 1.0f;
    static constexpr float kNoBoatMoveWait = 0.1f;
    static constexpr float kBoatMoveWait = 0.6f;
    static constexpr float kNoChaserMoveWait = 0.2f;
    static constexpr float kChaserMoveWait = 2.0f;
    static constexpr float kEndWait = 1.0f;
    static constexpr int kWanderRings = 3;

    std::weak_ptr<GameCoreSwampMaze> gameCoreSwampMaze;
    engine::Ref<SwampMazeModeUI> swampMazeModeUI;
    AStarAlgorithmEx aStarAlgorithmEx;
    std::shared_ptr<AStarGrid> commonPointGrids;
    bool willBingo = false;
    bool willEndLost = false;
    bool inMove = false;
    AStarPoint* boatAStarPoint = nullptr;    // points of commonPointGrids
    AStarPoint* pacManAStarPoint = nullptr;
    AStarPoint* endAimAStarPoint = nullptr;
    int boatHP = kLives;
    std::deque<engine::Ref<core::LC_Cell>> momentClickCell;

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins (boat home or forced) or loses the card, once.
    void CheckBingo(bool forceBingo) override;

    // Whether the chaser stands next to the boat (one step along a row or a column).
    bool PacManInBoatNearby() const;

protected:
    engine::Coroutine LoopDoLifeCheck() override;
    void OnHatchBall(int ball) override;

private:
    void CreatCradInfo();
    void RefrenObstacleData();
    // Opens the grid point of a daubed cell view and returns it.
    AStarPoint* SetNewObstacle(const core::LC_Cell* cell);
    AStarGrid CloneGrid() const;
    void DoEatBoat();
    // A path (card positions, first step to end) from start to a free cell at distance offsetId
    // around end, picked at random among the reachable ones; empty when there is none.
    std::vector<int> CaluateSurRoundPathWithAim(const AStarPoint& startPoint, const AStarPoint& endPoint, int offsetId,
                                                bool justOnce);
    // A path towards the outermost reachable ring (up to three) around start, stopping at the
    // ring that holds `avoid` (which is left out); empty when there is none.
    std::vector<int> SurRoundPathWithStartPoint(const AStarPoint& startPoint, const AStarPoint& avoid);
    std::vector<int> PathOn(AStarGrid& grid, const AStarPoint& from, const AStarPoint& to);
    // Moves a piece's blocked cell from `from` to the path's last point, in the live grid and
    // in `clone`; returns the new point.
    AStarPoint* Relocate(AStarPoint* from, const std::vector<int>& path, AStarGrid& clone, bool openInClone);
    std::vector<engine::Vector2> WorldPath(const std::vector<int>& path) const;
    void OnBoatMoved();
    void OnChaserMoved();
};

}  // namespace modes
