/*
 * Runs one Viral Collapse card from setup through spreading to the win. The rules object calls
 * DoSpread through a delegate registered at setup; a spread bans a free cell in the card data and
 * flies a copy of the virus source onto it. A daub that the rules accept as winning passes through
 * CheckBingo to a closing routine, which burns the icons gathered in allVirusCell. Views are held
 * by Ref and fetched again after a wait, because they can be gone when a coroutine or tween
 * resumes.
 */
#include "modes/viralcollapse/LC_CardViralCollapse.h"

#include <algorithm>

#include "core/cards/BoardNumbers.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void LC_CardViralCollapse::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    gamecoreViralCollapse = TakeRules<GameCoreViralCollapse>();
    if (auto rules = gamecoreViralCollapse.lock()) {
        // Taking the delegate off before adding it keeps one registration when a card is filled
        // again; with two, one ball event would take two cells.
        rules->onHatchMeetBallNum.Remove(engine::Delegate<void()>::Bind(this, &LC_CardViralCollapse::DoSpread));
        rules->onHatchMeetBallNum.Add(engine::Delegate<void()>::Bind(this, &LC_CardViralCollapse::DoSpread));
    }
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    serumVirusMode = FindView<ViralCollapseModeUI>(kViewName);
    allVirusCell.clear();
    // Comes last because it looks up cells that the base has just received and reads
    // serumVirusMode.
    InitIconInfo();
}

void LC_CardViralCollapse::InitIconInfo() {
    inBingoAnim = false;
    ViralCollapseModeUI* view = serumVirusMode.Get();
    if (!view) return;
    view->Init();
    // The ban keeps the centre out of DoSpread's candidates; neither ring lists position 12
    // either.
    if (core::Cell* centre = CellAtPos(core::kCentreCell)) centre->banSelectInMode = true;
    if (core::LC_Cell* centreView = CellViewAtPos(core::kCentreCell))
        if (centreView->m_numberText) UT_Helper::SetActive(centreView->m_numberText->gameObject(), false);
    if (engine::ArmatureComponent* source = view->_virusSourcesAnim) {
        engine::RectTransform& rect = source->gameObject()->Rect();
        rect.SetPosition(CellWorldPos(core::kCentreCell));
        // Starts at zero before the node is shown, so that the one-second tween grows the source
        // from nothing instead of flashing it at full size.
        rect.SetLocalScale({0.0f, 0.0f});
        engine::Tweens::Scale(&rect, 1.0f, 1.0f);
        UT_Helper::SetActive(source->gameObject(), true);
        source->Play({}, 0);
    }
}

void LC_CardViralCollapse::FirstFrameStep() {
    StartCoroutine(kCaptionRoutine, ShowVirusTextArmature());
}

// Plays the caption once every 3.8 s for as long as the coroutine runs. The view is looked up on
// each pass, so a missing one only skips that play.
engine::Coroutine LC_CardViralCollapse::ShowVirusTextArmature() {
    while (true) {
        if (ViralCollapseModeUI* view = serumVirusMode.Get())
            if (view->_virusTextArmature) view->_virusTextArmature->Play(kAnimation, 1);
        co_await engine::WaitForSeconds{kCaptionSeconds};
    }
}

// The delegate is bound to this raw pointer, so it must leave the rules before the card goes. If
// the rules have already expired, there is nothing to remove from.
void LC_CardViralCollapse::OnDestroy() {
    if (auto rules = gamecoreViralCollapse.lock())
        rules->onHatchMeetBallNum.Remove(engine::Delegate<void()>::Bind(this, &LC_CardViralCollapse::DoSpread));
    ModeCard::OnDestroy();
}

// Tries the rings in order and draws at random within the first that holds a candidate. With
// candidates 0, 8 and 16 the result is 8 or 16; position 0 has a chance only when no inner cell is
// left.
core::LC_Cell* LC_CardViralCollapse::GetSpreadCell(const std::vector<core::LC_Cell*>& canSelectCell) const {
    for (const std::vector<int>* ring : {&innerRingID, &outnerRingID}) {
        std::vector<core::LC_Cell*> inRing;
        for (core::LC_Cell* cell : canSelectCell) {
            // Row-major position on the 5 by 5 board: column 1 in row 2 gives 1 + 2 * 5 = 11, an
            // inner cell.
            const int pos = cell->m_col + cell->m_row * 5;
            if (std::find(ring->begin(), ring->end(), pos) != ring->end()) inRing.push_back(cell);
        }
        if (!inRing.empty()) return inRing[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(inRing.size())))];
    }
    return nullptr;
}

void LC_CardViralCollapse::DoSpread() {
    const core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    std::vector<core::LC_Cell*> candidates;
    for (int pos = 0; pos < 25; ++pos) {
        core::LC_Cell* view = CellViewAtPos(pos);
        const core::Cell* cell = CellAtPos(pos);
        if (view && cell && !cell->banSelectInMode) candidates.push_back(view);
    }
    core::LC_Cell* taken = candidates.empty() ? nullptr : GetSpreadCell(candidates);
    // Nothing is left to take. Counting only the bans made here, the 24 cells around the centre
    // last for 24 spreads and the 25th ends up in this branch, which closes the card without
    // starting the win routine.
    if (!taken) {
        core::GameCore::Instance()->CheckHitBingoLimit(cardIndex, true, false);
        SetLockBingoLimit(true);
        return;
    }
    TakeCell(taken);
}

void LC_CardViralCollapse::TakeCell(core::LC_Cell* cell) {
    // Banned before the flight starts, so a spread during the next 0.8 s cannot choose the same
    // cell.
    if (core::Cell* data = CellAtPos(cell->m_col + cell->m_row * 5)) data->banSelectInMode = true;
    ViralCollapseModeUI* view = serumVirusMode.Get();
    // Without the widgets the cell is still taken: it is hidden at once and keeps its ban.
    if (!view || !view->_virusIcon || !view->_virusIconPos || !view->_virusSourcesAnim) {
        HideCell(cell);
        return;
    }
    const engine::Vector2 at = cell->transform().Position();
    engine::GameObject* icon = engine::GameObject::Instantiate(*view->_virusIcon->gameObject(), view->_virusIconPos->gameObject(), false);
    icon->Rect().SetPosition(at);
    // The icon waits inactive at its final place until the flying copy lands. It joins
    // allVirusCell already now, which keeps that list in spread order.
    icon->SetActive(false);
    allVirusCell.push_back(icon->GetComponent<screens::BurnEffect>());
    engine::GameObject* source = view->_virusSourcesAnim->gameObject();
    engine::GameObject* flying = engine::GameObject::Instantiate(*source, source->Parent(), false);
    flying->Rect().SetPosition(source->Rect().Position());
    flying->Rect().SetLocalScale({1.0f, 1.0f});
    PlaySound(framework::SoundType::virus_spread);
    // The tween outlives this call, so it holds Refs and checks that the icon and the flying copy
    // still exist when it ends.
    engine::Ref<core::LC_Cell> cellRef = cell;
    engine::Ref<engine::GameObject> iconRef = icon, flyingRef = flying;
    engine::Tweens::MoveIn(&flying->Rect(), &transform(), at, kSpreadSeconds).OnComplete([cellRef, iconRef, flyingRef] {
        HideCell(cellRef.Get());
        if (engine::GameObject* shown = iconRef.Get()) shown->SetActive(true);
        if (engine::GameObject* done = flyingRef.Get()) engine::Object::Destroy(done);
    });
}

void LC_CardViralCollapse::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    HideCell(lC_Cell);
    auto rules = gamecoreViralCollapse.lock();
    // While the win routine runs, a further daub only hides its cell; it cannot move the serum or
    // start the routine again.
    if (inBingoAnim || !rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    const bool force = rules->CanBingoOnCellClickRight(cardIndex);
    ViralCollapseModeUI* view = serumVirusMode.Get();
    if (force && view && view->_serumIcon && lC_Cell) {
        // The serum appears on the winning cell, and DoCloseAllVirus later moves it from there.
        view->_serumIcon->SetPosition(lC_Cell->transform().Position());
        UT_Helper::SetActive(view->_serumIcon->gameObject(), true);
    }
    CheckBingo(force);
}

void LC_CardViralCollapse::CheckBingo(bool forceBingo) {
    core::GameCore* rules = core::GameCore::Instance().get();
    if (!forceBingo || !rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    // The bingo is entered in the rules before the routine starts, so the limit test above can
    // stop a second win during the animation.
    if (rules->CheckHitBingoLimit(cardIndex, true, true)) SetLockBingoLimit(true);
    inBingoAnim = true;
    StartCoroutine(kWinRoutine, DoCloseAllVirus());
}

// Plays the win in fixed steps: 0.5 s pause, 0.5 s serum flight, 1.0 s serum animation and 0.6 s
// burn, so the bingo animation starts 2.6 s after the daub.
engine::Coroutine LC_CardViralCollapse::DoCloseAllVirus() {
    co_await engine::WaitForSeconds{0.5f};
    ViralCollapseModeUI* view = serumVirusMode.Get();
    if (view && view->_serumIcon && view->_serumGetAnim)
        engine::Tweens::MoveIn(view->_serumIcon, &transform(), view->_serumGetAnim->gameObject()->Rect().Position(), 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    view = serumVirusMode.Get();
    if (view && view->_serumIcon) UT_Helper::SetActive(view->_serumIcon->gameObject(), false);
    if (view && view->_serumGetAnim) {
        UT_Helper::SetActive(view->_serumGetAnim->gameObject(), true);
        view->_serumGetAnim->Play(kAnimation, 1);
    }
    PlaySound(framework::SoundType::virus_clear);
    co_await engine::WaitForSeconds{1.0f};
    view = serumVirusMode.Get();
    if (view && view->_virusSourcesAnim) {
        view->_virusSourcesAnim->Stop();
        engine::Tweens::Scale(&view->_virusSourcesAnim->gameObject()->Rect(), 0.0f, kBurnSeconds);
    }
    engine::Ref<ViralCollapseModeUI> viewRef = serumVirusMode;
    for (const engine::Ref<screens::BurnEffect>& burn : allVirusCell) {
        screens::BurnEffect* effect = burn.Get();
        if (!effect) continue;
        engine::Ref<screens::BurnEffect> burnRef = burn;
        effect->DoBurn(kBurnSeconds, [burnRef, viewRef] {
            if (screens::BurnEffect* done = burnRef.Get()) UT_Helper::SetActive(done->gameObject(), false);
            if (ViralCollapseModeUI* ui = viewRef.Get())
                if (ui->_virusTextArmature) UT_Helper::SetActive(ui->_virusTextArmature->gameObject(), false);
        });
    }
    // The burn, the shrinking source and this wait share kBurnSeconds; changing only one would let
    // the bingo animation overlap the burn or lag behind it.
    co_await engine::WaitForSeconds{kBurnSeconds};
    PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
}

}  // namespace modes
