/*
 * Plays a chase on one card, over a grid of open and blocked cells. InitFreshWithData places the
 * pieces and builds the grid; daubs then queue in momentClickCell. LoopDoLifeCheck takes one daub
 * per turn, opens its cell and moves first the boat, then the chaser, searching on clones of
 * commonPointGrids. Bites arrive separately through OnHatchBall, outside those turns. Both routes
 * record the outcome in willBingo or willEndLost, which CheckBingo turns into a win or a loss.
 */
#include "modes/swampmaze/LC_CardSwampMaze.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/CardPointGrid.h"

namespace modes {

// --- Filling ---

void LC_CardSwampMaze::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreSwampMaze = TakeRules<GameCoreSwampMaze>();
    ListenToBalls();
    boatHP = kLives;
    willBingo = willEndLost = inMove = false;
    momentClickCell.clear();
    swampMazeModeUI = FindView<SwampMazeModeUI>(kViewName);
    SwampMazeModeUI* view = swampMazeModeUI.Get();
    if (!view || gameCoreSwampMaze.expired()) return;
    // Must be set before Init, which ends by choosing the boat picture from currentHp.
    view->currentHp = kLives;
    view->Init();
    CreatCradInfo();
    // Comes after CreatCradInfo because it works on the grid made there; without a grid it does
    // nothing.
    RefrenObstacleData();
}

void LC_CardSwampMaze::CreatCradInfo() {
    aStarAlgorithmEx = AStarAlgorithmEx();
    const std::vector<int> order = gameCoreSwampMaze.lock()->PosOrderOf(cardIndex);
    // Without three corners no grid or points are made, and on a new card LoopDoLifeCheck then
    // ends at once.
    if (order.size() < 3) return;
    const int chaser = order[0], boat = order[1], goal = order[2];
    for (int pos : {chaser, boat, goal}) {
        // Only the goal starts out marked as open. With the order 4, 20, 0, cell 0 gets mark 3
        // while cells 4 and 20 get 0; the views of all three are hidden.
        if (core::Cell* cell = CellAtPos(pos)) cell->allPurposeItemId = pos == goal ? kOpenMark : 0;
        HideCell(CellViewAtPos(pos));
    }
    commonPointGrids = CardPointGrid::Make(*this);
    if (SwampMazeModeUI* view = swampMazeModeUI.Get()) {
        view->SetPacManPos(CellWorldPos(chaser));
        view->SetCellOfBoatPos(CellWorldPos(boat));
        view->SeCellOfLightPos(CellWorldPos(goal));
    }
    // These are raw pointers into the grid made above and live only as long as it does. Whoever
    // replaces commonPointGrids has to set all three again.
    boatAStarPoint = CardPointGrid::PointAt(*commonPointGrids, boat);
    pacManAStarPoint = CardPointGrid::PointAt(*commonPointGrids, chaser);
    endAimAStarPoint = CardPointGrid::PointAt(*commonPointGrids, goal);
}

void LC_CardSwampMaze::RefrenObstacleData() {
    if (commonPointGrids) CardPointGrid::RefrenObstacleData(*commonPointGrids, *this);
}

// --- Daubs ---

void LC_CardSwampMaze::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) {
    // Once the loss is decided, later daubs neither open cells nor join the queue.
    if (willEndLost) return;
    HideCell(lC_Cell);
    if (cellMatch) cellMatch->allPurposeItemId = kOpenMark;
    // The mark changes at once, but the grid point stays blocked until the routine takes this
    // entry from the queue.
    if (lC_Cell) momentClickCell.emplace_back(lC_Cell);
}

AStarPoint* LC_CardSwampMaze::SetNewObstacle(const core::LC_Cell* cell) {
    if (!cell || !commonPointGrids) return nullptr;
    AStarPoint* point = commonPointGrids->At(cell->m_row, cell->m_col);
    if (point) point->isObstacle = false;
    return point;
}

AStarGrid LC_CardSwampMaze::CloneGrid() const { return commonPointGrids->Clone(); }

// --- The card's routine ---

engine::Coroutine LC_CardSwampMaze::LoopDoLifeCheck() {
    while (commonPointGrids && boatAStarPoint && pacManAStarPoint && endAimAStarPoint) {
        const core::GameCore* rules = core::GameCore::Instance().get();
        if (!rules || rules->IsHitBingoCardLimit(cardIndex)) co_return;  // won by force, or lost by bites
        // An idle card looks again after 1 s. A turn in which both pieces move waits 0.6 + 2.0 =
        // 2.6 s, so several daubs can pile up meanwhile; each still gets a turn of its own unless
        // the card ends first.
        if (momentClickCell.empty()) {
            co_await engine::WaitForSeconds{kPollSeconds};
            continue;
        }
        engine::Ref<core::LC_Cell> daubed = momentClickCell.front();
        momentClickCell.pop_front();
        SetNewObstacle(daubed.Get());
        // Cloned after the daubed cell is opened, so the new way is in it. Both turns share this
        // clone, and Relocate patches it so that the chaser's search sees the boat's new cell as
        // blocked.
        AStarGrid clone = CloneGrid();

        // The boat's turn.
        std::vector<int> boatPath = PathOn(clone, *boatAStarPoint, *endAimAStarPoint);
        // A full way to the goal settles the win now, before the boat has visibly moved; otherwise
        // the boat only wanders.
        if (!boatPath.empty()) willBingo = true;
        else boatPath = SurRoundPathWithStartPoint(*boatAStarPoint, *endAimAStarPoint);
        if (boatPath.empty()) {
            co_await engine::WaitForSeconds{kNoBoatMoveWait};
        } else {
            // The boat's point moves at once and the picture follows, so searches and bite tests
            // already use the new cell while the animation runs.
            boatAStarPoint = Relocate(boatAStarPoint, boatPath, clone, true);
            // The move may end after the card is gone, so the callback holds a Ref and checks it.
            engine::Ref<LC_CardSwampMaze> self = this;
            if (SwampMazeModeUI* view = swampMazeModeUI.Get())
                view->DoMoveBoat(WorldPath(boatPath), [self] {
                    if (LC_CardSwampMaze* card = self.Get()) card->OnBoatMoved();
                });
            co_await engine::WaitForSeconds{kBoatMoveWait};
        }
        // The result is also checked here and not just in OnBoatMoved, because without a view that
        // callback does not come.
        if (willBingo) {
            CheckBingo(false);
            co_await engine::WaitForSeconds{kEndWait};
            co_await engine::WaitForSeconds{kEndWait};
            co_return;
        }

        // The chaser's turn.
        std::vector<int> chaserPath = PathOn(clone, *pacManAStarPoint, *endAimAStarPoint);
        if (!chaserPath.empty()) {
            // The chaser's point is left where it is, as this walk ends the round.
            willEndLost = true;
        } else if (!PacManInBoatNearby()) {
            // A chaser already beside the boat stays there to bite. Otherwise it heads for a cell
            // next to the boat, and if none can be reached it wanders, keeping the goal out of its
            // targets.
            chaserPath = CaluateSurRoundPathWithAim(*pacManAStarPoint, *boatAStarPoint, 1, true);
            if (chaserPath.empty()) chaserPath = SurRoundPathWithStartPoint(*pacManAStarPoint, *endAimAStarPoint);
            // False leaves the chaser's old cell blocked in the clone; no search uses that clone
            // again before the next turn makes a new one.
            if (!chaserPath.empty()) pacManAStarPoint = Relocate(pacManAStarPoint, chaserPath, clone, false);
        }
        if (chaserPath.empty()) {
            co_await engine::WaitForSeconds{kNoChaserMoveWait};
        } else {
            engine::Ref<LC_CardSwampMaze> self = this;
            if (SwampMazeModeUI* view = swampMazeModeUI.Get())
                view->DoMovePacMac(WorldPath(chaserPath), [self] {
                    if (LC_CardSwampMaze* card = self.Get()) card->OnChaserMoved();
                }, SwampMazeModeUI::kChaserStepSeconds);
            co_await engine::WaitForSeconds{kChaserMoveWait};
        }
        // A third bite that lands during the waits above sets willEndLost too, so the routine also
        // stops for it here.
        if (willBingo || willEndLost) {
            CheckBingo(false);
            co_await engine::WaitForSeconds{kEndWait};
            co_await engine::WaitForSeconds{kEndWait};
            co_return;
        }
    }
}

AStarPoint* LC_CardSwampMaze::Relocate(AStarPoint* from, const std::vector<int>& path, AStarGrid& clone, bool openInClone) {
    // The old cell is opened before the new one is blocked, so a path that ended on its own start
    // would still leave that cell blocked. The path must not be empty, since its last position is
    // read; the callers check this.
    from->isObstacle = false;
    if (openInClone)
        if (AStarPoint* old = clone.At(from->posX, from->posY)) old->isObstacle = false;
    const int last = path.back();
    AStarPoint* to = CardPointGrid::PointAt(*commonPointGrids, last);
    to->isObstacle = true;
    if (AStarPoint* cloned = CardPointGrid::PointAt(clone, last)) cloned->isObstacle = true;
    return to;
}

void LC_CardSwampMaze::OnBoatMoved() {
    if (willBingo) CheckBingo(false);
}

void LC_CardSwampMaze::OnChaserMoved() {
    inMove = false;
    if (willEndLost) CheckBingo(false);
}

std::vector<engine::Vector2> LC_CardSwampMaze::WorldPath(const std::vector<int>& path) const {
    std::vector<engine::Vector2> points;
    points.reserve(path.size());
    for (int pos : path) points.push_back(CellWorldPos(pos));
    return points;
}

// --- Searches ---

std::vector<int> LC_CardSwampMaze::PathOn(AStarGrid& grid, const AStarPoint& from, const AStarPoint& to) {
    return CardPointGrid::Positions(aStarAlgorithmEx.FindPathBy(from, to, grid));
}

std::vector<int> LC_CardSwampMaze::SurRoundPathWithStartPoint(const AStarPoint& startPoint, const AStarPoint& avoid) {
    AStarGrid grid = CloneGrid();
    std::vector<std::vector<AStarPoint*>> rings;
    // Collects rings outwards from the start and stops at an empty one or at the one holding
    // `avoid`. If `avoid` lies in ring 2, rings 1 and 2 are kept without that cell and ring 3 is
    // not looked at.
    for (int d = 1; d <= kWanderRings; ++d) {
        std::vector<AStarPoint*> ring = aStarAlgorithmEx.FindSurroundPointsByMapOfDistance(startPoint, grid, d);
        if (ring.empty()) break;
        auto hit = std::find_if(ring.begin(), ring.end(), [&avoid](const AStarPoint* p) {
            return p->posX == avoid.posX && p->posY == avoid.posY;
        });
        if (hit != ring.end()) {
            ring.erase(hit);
            rings.push_back(std::move(ring));
            break;
        }
        rings.push_back(std::move(ring));
    }
    // Tries the farthest ring first and falls back inwards only when no cell of a ring can be
    // reached. The pick is random among the ways found in that one ring.
    for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
        std::vector<std::vector<int>> found;
        for (const AStarPoint* target : *ring)
            if (std::vector<int> path = PathOn(grid, startPoint, *target); !path.empty()) found.push_back(std::move(path));
        if (!found.empty()) return framework::ArrayHelper::Random(found);
    }
    return {};
}

std::vector<int> LC_CardSwampMaze::CaluateSurRoundPathWithAim(const AStarPoint& startPoint, const AStarPoint& endPoint,
                                                              int offsetId, bool justOnce) {
    (void)justOnce;  // one ring only
    AStarGrid grid = CloneGrid();
    std::vector<std::vector<int>> found;
    for (const AStarPoint* target : aStarAlgorithmEx.FindSurroundPointsByMapOfDistance(endPoint, grid, offsetId)) {
        // The start cell can lie in the ring itself, and going there would be no move.
        if (target->posX == startPoint.posX && target->posY == startPoint.posY) continue;
        if (std::vector<int> path = PathOn(grid, startPoint, *target); !path.empty()) found.push_back(std::move(path));
    }
    return found.empty() ? std::vector<int>{} : framework::ArrayHelper::Random(found);
}

// --- Bites ---

bool LC_CardSwampMaze::PacManInBoatNearby() const {
    if (!pacManAStarPoint || !boatAStarPoint) return false;
    const int dx = std::abs(pacManAStarPoint->posX - boatAStarPoint->posX);
    const int dy = std::abs(pacManAStarPoint->posY - boatAStarPoint->posY);
    // Row and column distances are added: a chaser at (0, 4) is next to a boat at (1, 4), as 0 + 1
    // = 1, but not to one at (1, 3), where the sum is 2.
    return dx + dy == 1;
}

void LC_CardSwampMaze::OnHatchBall(int) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;  // a finished card is left alone
    // A boat whose way home is settled can no longer be bitten.
    if (inMove || willBingo || !PacManInBoatNearby()) return;
    DoEatBoat();
}

void LC_CardSwampMaze::DoEatBoat() {
    // The card's count drops at once, while the view lowers its own currentHp when the bite
    // animation ends, so the two differ in between. Lives go 3, 2, 1, 0, and biteOver declares the
    // loss only at 0.
    --boatHP;
    SwampMazeModeUI* view = swampMazeModeUI.Get();
    engine::Ref<LC_CardSwampMaze> self = this;
    auto biteOver = [self] {
        LC_CardSwampMaze* card = self.Get();
        if (!card || card->boatHP > 0) return;
        card->willEndLost = true;
        card->CheckBingo(false);
    };
    // Without a view there is no animation to wait for, so the outcome is tested directly and the
    // third bite still loses the card.
    if (!view) {
        biteOver();
        return;
    }
    view->DoEatAim(SwampMazeModeUI::GetDir(pacManAStarPoint->posX, pacManAStarPoint->posY, boatAStarPoint->posX,
                                           boatAStarPoint->posY),
                   biteOver);
}

// --- The end ---

void LC_CardSwampMaze::CheckBingo(bool forceBingo) {
    // The win is tested first, so it takes precedence when both flags are set. With neither flag
    // nor force, the call changes nothing.
    if (willBingo || forceBingo) {
        WinCard();
        return;
    }
    if (!willEndLost) return;
    SwampMazeModeUI* view = swampMazeModeUI.Get();
    LoseCard(framework::SoundType::florida_fail, view && view->_lostCard ? view->_lostCard->gameObject() : nullptr);
}

}  // namespace modes
