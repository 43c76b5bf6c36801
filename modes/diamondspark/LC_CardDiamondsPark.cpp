/*
 * Marks the diamonds chosen by the rules on the card's cells and turns daubs into counter
 * progress. The diamond sprite on a cell's background is the mark itself: MarkDiamondCells sets it
 * and HasDiamond compares it. A right daub sends the diamond to the counter of its column, whose
 * callback returns to CheckBingo to see whether a counter is full.
 */
#include "modes/diamondspark/LC_CardDiamondsPark.h"

#include <algorithm>
#include <string>

#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"

namespace modes {

void LC_CardDiamondsPark::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    gameCoreDiamondsPark = TakeRules<GameCoreDiamondsPark>();
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    InitCounters();
    normalDiamodIcon = FindView<engine::Image>(kDiamondIconName);
    if (engine::Image* icon = normalDiamodIcon.Get()) framework::UT_Helper::SetActive(icon->gameObject(), false);
    // Comes last, since it does nothing without the rules and the icon fetched above.
    MarkDiamondCells();
}

void LC_CardDiamondsPark::InitCounters() {
    // Entries left from an earlier setup would shift the column index.
    diamGrowInfos.clear();
    engine::RectTransform* bottom = cardBottom();
    if (!bottom) return;
    engine::GameObject* node = bottom->gameObject();
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (DiamGrowInfo* counter = node->Child(i)->GetComponent<DiamGrowInfo>()) {
            counter->Init();
            // The place in the list is the column, so the counters must be in column order among
            // the children; other children take up no index.
            diamGrowInfos.emplace_back(counter);
        }
}

void LC_CardDiamondsPark::MarkDiamondCells() {
    auto rules = gameCoreDiamondsPark.lock();
    const engine::Image* icon = normalDiamodIcon.Get();
    if (!rules || !icon) return;
    const std::vector<int>& diamonds = rules->GetCellIdWithDiamod(cardIndex);
    for (int pos = 0; pos < 25; ++pos) {
        core::LC_Cell* view = CellViewAtPos(pos);
        const core::Cell* cell = CellAtPos(pos);
        if (!view || !view->CellBG || !cell) continue;
        if (std::find(diamonds.begin(), diamonds.end(), cell->CellId) == diamonds.end()) continue;
        // Disabled so that the diamond stays out of sight, while the sprite can still be compared.
        view->CellBG->SetEnabled(false);
        view->CellBG->SetColor(engine::Color::White());
        view->CellBG->SetSprite(icon->Sprite());
    }
}

bool LC_CardDiamondsPark::HasDiamond(const core::LC_Cell& cell) const {
    const engine::Image* icon = normalDiamodIcon.Get();
    return icon && cell.CellBG && cell.CellBG->Sprite() == icon->Sprite();
}

void LC_CardDiamondsPark::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    HideCell(lC_Cell);
    if (!lC_Cell || !HasDiamond(*lC_Cell)) return;
    const size_t column = static_cast<size_t>(lC_Cell->m_col);
    DiamGrowInfo* counter = column < diamGrowInfos.size() ? diamGrowInfos[column].Get() : nullptr;
    // A full counter takes no more, so the diamond is left out and no new check is started.
    if (!counter || counter->DiamCount() > 1) return;
    const engine::Vector2 from = lC_Cell->transform().Position();
    framework::Debuger::Log("lC_Cell.transform.position: (" + std::to_string(from.x) + ", " + std::to_string(from.y) + ")");
    engine::Ref<LC_CardDiamondsPark> self = this;
    counter->OnGetOneDiam(from, [self] {
        // Runs about 1.36 s after the daub for a first diamond (0.48 + 0.88) and 0.68 s later for
        // a merging one, so the card may be gone by then.
        if (LC_CardDiamondsPark* card = self.Get()) card->CheckBingo(false);
    });
}

void LC_CardDiamondsPark::CheckBingo(bool forceBingo) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    // The rules set a limit of one bingo per card, so a second full counter does not win the card
    // again.
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    if (!forceBingo) {
        const bool full = std::any_of(diamGrowInfos.begin(), diamGrowInfos.end(), [](const engine::Ref<DiamGrowInfo>& counter) {
            return counter.Get() && counter->DiamCount() > 1;
        });
        if (!full) return;
    }
    WinCard();
}

}  // namespace modes
