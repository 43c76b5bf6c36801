/*
 * Counts down the open cells of each column and turns the first full column, or a forced bingo,
 * into a rocket launch. A daub updates the counter straight away and leaves the fire and the win
 * to a coroutine. Both ways to win lock the card before any animation, and the view's callback
 * then schedules the banner for the end of the fireworks. The bingo limit held by the rules is
 * what keeps a second launch from starting.
 */
#include "modes/fireworkscity/LC_CardFireworksCity.h"

#include "framework/managers/Debuger.h"
#include "framework/scheduling/SchudleManger.h"

namespace modes {

void LC_CardFireworksCity::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreFireworksCity = TakeRules<GameCoreFireworksCity>();
    fireworksCityOption = FindView<FireworksCityOption>(kViewName);
    if (FireworksCityOption* view = fireworksCityOption.Get()) view->Init();
    // The counters are refilled on each set-up, so a reused card does not inherit daubs from an
    // earlier round.
    cardWithColLeftCount.clear();
    for (int col = 0; col < FireworksCityOption::kColumns; ++col) cardWithColLeftCount[col] = 5;
}

// --- Daubs ---

void LC_CardFireworksCity::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    if (!lC_Cell) return;
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) {
        framework::Debuger::Log("lC_Cell: Lock " + std::to_string(lC_Cell->m_col));
        return;
    }
    const int col = lC_Cell->m_col;
    // Counted here and passed on by value, so later daubs cannot change what the coroutine
    // decides. The fifth daub takes the counter from 1 to 0 and makes bingo true.
    const int left = --cardWithColLeftCount[col];
    if (FireworksCityOption* view = fireworksCityOption.Get()) view->ShowCellExplosion(lC_Cell->transform().Position());
    HideCell(lC_Cell);
    // The lambda only returns the member coroutine, whose parameters are copied into its own
    // frame, so they outlive the lambda.
    StartCoroutine([this, col, left]() -> engine::Coroutine { return ColumnRoutine(col, left <= 0); });
}

engine::Coroutine LC_CardFireworksCity::ColumnRoutine(int col, bool bingo) {
    if (FireworksCityOption* view = fireworksCityOption.Get()) view->DownTheFire(col);
    if (!bingo) co_return;
    core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) co_return;
    // The lock comes before the wait, so daubs made during the 0.6 seconds are turned away at the
    // limit check.
    if (rules->CheckHitBingoLimit(cardIndex, true, true)) SetLockBingoLimit(true);
    co_await engine::WaitForSeconds{kBeforeLaunch};
    // The view is fetched again because it may have gone during the wait.
    FireworksCityOption* view = fireworksCityOption.Get();
    if (!view) co_return;
    engine::Ref<LC_CardFireworksCity> self = this;
    view->StartFireAndPlayRocket(col, [self](float t) {
        if (LC_CardFireworksCity* card = self.Get()) card->ShowBannerAfter(t);
    });
}

// --- The end ---

void LC_CardFireworksCity::ShowBannerAfter(float seconds) {
    engine::Ref<LC_CardFireworksCity> self = this;
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [self] {
            if (LC_CardFireworksCity* card = self.Get()) card->PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
        }, seconds);
}

void LC_CardFireworksCity::CheckBingo(bool forceBingo) {
    if (!forceBingo) return;
    core::GameCore* rules = core::GameCore::Instance().get();
    // A card already won (by a column or an earlier forced bingo) keeps its one bingo and banner.
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    if (rules->CheckHitBingoLimit(cardIndex, true, true)) SetLockBingoLimit(true);
    FireworksCityOption* view = fireworksCityOption.Get();
    // With no view there are no fireworks to wait for, so the banner is scheduled with no delay.
    if (!view) {
        ShowBannerAfter(0.0f);
        return;
    }
    engine::Ref<LC_CardFireworksCity> self = this;
    view->StartFireAndPlayRocket([self](float t) {
        if (LC_CardFireworksCity* card = self.Get()) card->ShowBannerAfter(t);
    });
}

}  // namespace modes
