/*
 * Turns daubs into a walk towards the hotel. Setup places the player, the hotel and the stones
 * from the rules' list and builds a path grid; after that, a daub on a cell without a stone marks
 * it, refreshes the grid and looks for a path. The view plays the walk and calls back into
 * OnWalkEnded, which either wins the card or records the player's new point. inMove and willBingo
 * decide whether a later daub may start another walk.
 */
#include "modes/vegas/LC_CardVegas.h"

#include <algorithm>

#include "core/cards/BoardNumbers.h"
#include "modes/frame/CardPointGrid.h"

namespace modes {

void LC_CardVegas::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreVegas = TakeRules<GameCoreVegas>();
    inMove = willBingo = false;
    stoneCellId.clear();
    vegasModeUI = FindView<VegasModeUI>(kViewName);
    VegasModeUI* view = vegasModeUI.Get();
    // CreatData uses the view and locks the rules without testing them again, so it relies on this
    // return.
    if (!view || gameCoreVegas.expired()) return;
    view->Init();
    CreatData();
    RefrenObstacleData();
}

void LC_CardVegas::CreatData() {
    // The player and hotel points belong to this grid, so replacing it calls for looking both up
    // again.
    aStarAlgorithm = AStarAlgorithm();
    aStarAlgorithm.pointGrid = CardPointGrid::Make(*this);
    const std::vector<int> list = gameCoreVegas.lock()->GetOrderData(cardIndex);
    if (list.size() < 2) return;
    VegasModeUI* view = vegasModeUI.Get();
    const int playerPos = list[0], hotelPos = list[1];

    if (core::Cell* cell = CellAtPos(playerPos)) cell->allPurposeItemId = kPlayerMark;
    playerDyAStarPoint = CardPointGrid::PointAt(*aStarAlgorithm.pointGrid, playerPos);
    if (engine::RectTransform* player = view->player()) {
        player->SetPosition(CellWorldPos(playerPos));
        player->gameObject()->SetActive(true);
    }
    HideCell(CellViewAtPos(playerPos));
    view->ShowNewGreenCell(CellWorldPos(playerPos));

    if (core::Cell* cell = CellAtPos(hotelPos)) cell->allPurposeItemId = kHotelMark;
    hotelAStarPoint = CardPointGrid::PointAt(*aStarAlgorithm.pointGrid, hotelPos);
    if (engine::RectTransform* hotel = view->hotel()) {
        hotel->SetPosition(CellWorldPos(hotelPos));
        hotel->gameObject()->SetActive(true);
    }
    HideCell(CellViewAtPos(hotelPos));
    view->ShowNewGreenCell(CellWorldPos(hotelPos));

    for (size_t i = 2; i < list.size(); ++i)
        if (const core::Cell* cell = CellAtPos(list[i])) stoneCellId.push_back(cell->CellId);
    OpenCentreDaubedAtBuild();
}

// The round core's planning daubs the centre when it builds the card; that daub counts like
// any other, so the walk can use the centre (or it shows its stone).
void LC_CardVegas::OpenCentreDaubedAtBuild() {
    core::Cell* centre = CellAtPos(core::kCentreCell);
    if (!centre || !centre->Lighten || centre->allPurposeItemId != 0) return;
    HideCell(CellViewAtPos(core::kCentreCell));
    VegasModeUI* view = vegasModeUI.Get();
    if (IsStone(*centre)) {
        view->ShowNewStone(CellWorldPos(core::kCentreCell));
        return;
    }
    centre->allPurposeItemId = kGreenMark;
    view->ShowNewGreenCell(CellWorldPos(core::kCentreCell));
}

void LC_CardVegas::RefrenObstacleData() {
    if (aStarAlgorithm.pointGrid) CardPointGrid::RefrenObstacleData(*aStarAlgorithm.pointGrid, *this);
}

bool LC_CardVegas::IsStone(const core::Cell& cell) const {
    return std::find(stoneCellId.begin(), stoneCellId.end(), cell.CellId) != stoneCellId.end();
}

void LC_CardVegas::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) {
    HideCell(lC_Cell);
    VegasModeUI* view = vegasModeUI.Get();
    if (!lC_Cell || !cellMatch || !view) return;
    const engine::Vector2 at = lC_Cell->transform().Position();
    // A stone returns before the mark is set and the grid refreshed, so this daub opens no ground
    // and starts no walk.
    if (IsStone(*cellMatch)) {
        view->ShowNewStone(at);
        return;
    }
    view->ShowNewGreenCell(at);
    // Mark, grid refresh and path search run in this order, so the search takes the new green cell
    // into account.
    cellMatch->allPurposeItemId = kGreenMark;
    RefrenObstacleData();
    CaluateMove(lC_Cell);
}

void LC_CardVegas::CaluateMove(const core::LC_Cell* daubed) {
    if (willBingo || !playerDyAStarPoint || !hotelAStarPoint || !daubed) return;
    AStarGrid& grid = *aStarAlgorithm.pointGrid;
    int goal = CardPointGrid::PosOf(*hotelAStarPoint);
    std::vector<int> path = CardPointGrid::Positions(aStarAlgorithm.FindPath(playerDyAStarPoint, hotelAStarPoint));
    // A path to the hotel settles the card before the walk is played, so later daubs return at the
    // top of this method.
    if (!path.empty()) {
        willBingo = true;
    } else {
        // Column 3 of row 2 becomes position 13 on a five-wide card.
        goal = daubed->m_col + daubed->m_row * CardPointGrid::kSide;
        path = CardPointGrid::Positions(aStarAlgorithm.FindPath(playerDyAStarPoint, CardPointGrid::PointAt(grid, goal)));
    }
    // During a walk, only a path to the hotel goes on from here, and it replaces the walk under
    // way. A cell daubed meanwhile stays green for later searches.
    if (path.empty() || (inMove && !willBingo)) return;
    std::vector<engine::Vector2> positions;
    positions.reserve(path.size());
    for (int pos : path) positions.push_back(CellWorldPos(pos));
    inMove = true;
    // The card may be gone when the walk ends, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<LC_CardVegas> self = this;
    if (VegasModeUI* view = vegasModeUI.Get())
        view->DoMove(std::move(positions), [self, goal] {
            if (LC_CardVegas* card = self.Get()) card->OnWalkEnded(goal);
        }, VegasModeUI::kStepSeconds);
}

void LC_CardVegas::OnWalkEnded(int goalPos) {
    inMove = false;
    // After setup the player's point changes only here, so a search made during a walk starts from
    // the last stop.
    if (willBingo) CheckBingo(false);
    else playerDyAStarPoint = CardPointGrid::PointAt(*aStarAlgorithm.pointGrid, goalPos);
}

void LC_CardVegas::CheckBingo(bool) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    willBingo = true;
    WinCard();
}

}  // namespace modes
