/*
 * Turns daubs into bombs and tests for the cleared board. A daub hides its cell and charges the
 * meter; the third fires a bomb through the view, whose end callback leads to CheckBingo, which a
 * plain daub calls directly. The rules object supplies the planned anchors, and plannedBombsFired
 * remembers how far the card has got through them.
 */
#include "modes/squarebomb/LC_CardSquareBomb.h"

#include <string>

#include "engine/Random.h"
#include "framework/managers/Debuger.h"

namespace modes {

void LC_CardSquareBomb::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    coreSquareBomb = TakeRules<GameCoreSquareBomb>();
    // Counts left from an earlier round would bring the first bomb early and skip planned squares.
    bombCounter = 0;
    plannedBombsFired = 0;
    lastBombPos.clear();
    squareBombModeUI = FindView<SquareBombModeUI>(kViewName);
    if (SquareBombModeUI* view = squareBombModeUI.Get()) view->Init();
}

void LC_CardSquareBomb::SetCellBoardBackgrond(bool) { ModeCard::SetCellBoardBackgrond(true); }

// --- Daubs ---

void LC_CardSquareBomb::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    // Hidden before the test, so that CheckBingo no longer finds this cell shown.
    HideCell(lC_Cell);
    const core::GameCore* rules = core::GameCore::Instance.get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    ++bombCounter;
    if (SquareBombModeUI* view = squareBombModeUI.Get())
        view->UpdateFillAmount(static_cast<float>(bombCounter) / static_cast<float>(kDaubsPerBomb));
    if (bombCounter < kDaubsPerBomb) {
        CheckBingo(false);
        return;
    }
    // Reset before firing, so that daubs made while the bomb is under way charge the next one.
    bombCounter = 0;
    TryDoFlyBomb();
}

int LC_CardSquareBomb::NextBombAnchor() {
    if (auto rules = coreSquareBomb.lock()) {
        const std::vector<int>& planned = rules->PlannedSquares(cardIndex);
        // With planned squares 6 and 0, the third daub fires at 6, the sixth at 0 and the ninth at
        // a random shown cell.
        if (plannedBombsFired < static_cast<int>(planned.size())) return planned[static_cast<size_t>(plannedBombsFired++)];
    }
    std::vector<int> shown;
    for (int pos = 0; pos < 25; ++pos)
        if (const core::LC_Cell* cell = CellViewAtPos(pos); cell && cell->gameObject()->ActiveSelf()) shown.push_back(pos);
    int start = engine::Random::Range(0, 25);
    if (!shown.empty()) start = shown[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shown.size())))];
    return start;
}

void LC_CardSquareBomb::TryDoFlyBomb() {
    // An anchor in the corner at 24 gives 24, 23, 19 and 18: the square turns left and up to stay
    // on the board.
    const std::array<int, 4> square = GameCoreSquareBomb::GetBombPos(NextBombAnchor());
    lastBombPos.assign(square.begin(), square.end());
    framework::Debuger::Log("Square bomb at " + std::to_string(square[0]) + " " + std::to_string(square[1]) + " " +
                 std::to_string(square[2]) + " " + std::to_string(square[3]));

    SquareBombModeUI::Square cells;
    for (size_t i = 0; i < square.size(); ++i) cells[i] = CellViewAtPos(square[i]);
    // The callback may run after the card is gone, so it holds a reference to test, not a bare
    // this.
    engine::Ref<LC_CardSquareBomb> self = this;
    auto overAnim = [self] {
        if (LC_CardSquareBomb* card = self.Get()) card->CheckBingo(false);
    };
    if (SquareBombModeUI* view = squareBombModeUI.Get()) view->ShowFiringBomb(cells, overAnim);
    else overAnim();
}

// --- The end ---

bool LC_CardSquareBomb::AnyCellShown() const {
    for (int pos = 0; pos < 25; ++pos)
        if (const core::LC_Cell* cell = CellViewAtPos(pos); cell && cell->gameObject()->ActiveSelf()) return true;
    return false;
}

void LC_CardSquareBomb::CheckBingo(bool forceBingo) {
    const core::GameCore* rules = core::GameCore::Instance.get();
    // The limit holds for a forced call too, and stops a second win when a daub and a bomb's end
    // both find the board empty.
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    if (!forceBingo && AnyCellShown()) return;
    WinCard();
}

}  // namespace modes
