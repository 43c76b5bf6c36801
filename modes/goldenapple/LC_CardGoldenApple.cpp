/*
 * Turns daubs on a Golden Apple card into waterings and the last watering into a win. Filling the
 * card fetches the rules object and the view, then copies the card's kettle positions. A daub
 * hides its cell and, on a kettle position, hands the view a callback, through which the win comes
 * back once that watering has ended.
 */
#include "modes/goldenapple/LC_CardGoldenApple.h"

#include <algorithm>

namespace modes {

void LC_CardGoldenApple::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreGoldenApple = TakeRules<GameCoreGoldenApple>();
    goldenAppleModeUI = FindView<GoldenAppleModeUI>(kViewName);
    if (GoldenAppleModeUI* view = goldenAppleModeUI.Get()) view->Init();
    Init();
}

void LC_CardGoldenApple::Init() {
    auto rules = gameCoreGoldenApple.lock();
    kettleId = rules ? rules->KettlesOf(cardIndex) : std::vector<int>{};
}

bool LC_CardGoldenApple::IsKettle(int pos) const {
    return std::find(kettleId.begin(), kettleId.end(), pos) != kettleId.end();
}

void LC_CardGoldenApple::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    // A card at its bingo limit returns before HideCell, so the cell stays visible.
    if (!lC_Cell || !rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    HideCell(lC_Cell);
    GoldenAppleModeUI* view = goldenAppleModeUI.Get();
    // Positions run row by row, five to a row: column 2 in row 3 is 17.
    if (!view || !IsKettle(lC_Cell->m_col + lC_Cell->m_row * 5)) return;
    // The callback runs long after this call, so it holds a Ref and tests it in case the card is
    // gone by then.
    engine::Ref<LC_CardGoldenApple> self = this;
    view->GetKettle(lC_Cell, [self](int idc) {
        if (idc < kWinningWatering) return;
        if (LC_CardGoldenApple* card = self.Get()) card->CheckBingo(true);
    });
}

void LC_CardGoldenApple::CheckBingo(bool forceBingo) {
    if (forceBingo) WinCard();
}

}  // namespace modes
