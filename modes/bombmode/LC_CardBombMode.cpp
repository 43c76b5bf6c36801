/*
 * Turns each daub into hidden cells and then looks for the win. The card copies its bomb positions
 * from the rules when it is set up, and a cell's sibling index serves as its position in that
 * list. A plain cell is hidden and checked at once; a bomb first collects its whole chain, hands
 * it to the view and leaves the check to the callback that runs when the explosion is over.
 */
#include "modes/bombmode/LC_CardBombMode.h"

#include <algorithm>

namespace modes {

void LC_CardBombMode::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreBomb = TakeRules<GameCoreBombMode>();
    bombModeModeUI = FindView<BombModeModeUI>(kViewName);
    if (BombModeModeUI* view = bombModeModeUI.Get()) view->Init();
    Init();
}

void LC_CardBombMode::Init() {
    const auto rules = gameCoreBomb.lock();
    const std::vector<int>* bombs = rules ? rules->BombsOf(cardIndex) : nullptr;
    bombId = bombs ? *bombs : std::vector<int>{};
}

bool LC_CardBombMode::IsBomb(int pos) const { return std::find(bombId.begin(), bombId.end(), pos) != bombId.end(); }

void LC_CardBombMode::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!lC_Cell || !rules || rules->IsHitBingoCardLimit(cardIndex)) {
        HideCell(lC_Cell);
        return;
    }
    BombModeModeUI* view = bombModeModeUI.Get();
    if (!IsBomb(lC_Cell->gameObject()->SiblingIndex()) || !view) {
        HideCell(lC_Cell);
        CheckBingo(false);
        return;
    }
    // The daubed cell goes in first, so a neighbouring bomb that reaches back to it finds it in
    // the pool and does not add it twice.
    std::vector<core::LC_Cell*> pool{lC_Cell};
    GetCanBomb(lC_Cell, pool);
    // The callback runs after the animation, when the card may be gone, so it holds a Ref and
    // tests it instead of using this.
    engine::Ref<LC_CardBombMode> self = this;
    view->ShowBomb(lC_Cell, std::move(pool), [self] {
        if (LC_CardBombMode* card = self.Get()) card->CheckBingo(false);
    });
}

void LC_CardBombMode::GetCanBomb(core::LC_Cell* centerSorce, std::vector<core::LC_Cell*>& addPoolList) {
    if (!centerSorce) return;
    const int center = centerSorce->gameObject()->SiblingIndex();
    if (!IsBomb(center)) return;
    for (int q : GameCoreBombMode::GetAroundChildIndex(center)) {
        core::Cell* cell = CellAtPos(q);
        core::LC_Cell* view = CellViewAtPos(q);
        if (!cell || !view || cell->banSelectInMode) continue;
        // Marking before the recursion is what ends it: two adjacent bombs would otherwise call
        // each other forever.
        cell->banSelectInMode = true;
        if (std::find(addPoolList.begin(), addPoolList.end(), view) == addPoolList.end()) addPoolList.push_back(view);
        GetCanBomb(view, addPoolList);
    }
}

void LC_CardBombMode::CheckBingo(bool forceBingo) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    // One cell view that is still active is enough to put off the win, unless it is forced.
    if (!forceBingo)
        for (int pos = 0; pos < static_cast<int>(CellCount()); ++pos)
            if (const core::LC_Cell* cell = CellViewAtPos(pos); cell && cell->gameObject()->ActiveSelf()) return;
    WinCard();
}

}  // namespace modes
