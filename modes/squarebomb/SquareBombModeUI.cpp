/*
 * Animates the charge meter and plays a bomb's run over four cells. Init binds the nodes and hides
 * the templates, so it has to come before the other calls. ShowFiringBomb starts the coroutine
 * DoBombAnimFight, which aims, fires, blasts and clears in timed steps, using copies made by
 * GetBombA and ShowGunsight. Cells, images and the launcher are held as Refs and looked up again
 * after a wait, since they may be gone by then.
 */
#include "modes/squarebomb/SquareBombModeUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeCard.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void SquareBombModeUI::Init() {
    FindObjs();
    bombArmature = _bombArmature ? _bombArmature->gameObject()->GetComponent<engine::ArmatureComponent>() : nullptr;
    firingBombArmature =
        _firingBombArmature ? _firingBombArmature->gameObject()->GetComponent<engine::ArmatureComponent>() : nullptr;
    if (_bombArmature) UT_Helper::SetActive(_bombArmature->gameObject(), false);
    if (_gunsightImage) UT_Helper::SetActive(_gunsightImage->gameObject(), false);
}

void SquareBombModeUI::Start() {
    if (engine::ArmatureComponent* launcher = firingBombArmature.Get()) launcher->Stop();
    if (_progessInfo) _progessInfo->SetFillAmount(0.0f);
}

// --- The meter ---

void SquareBombModeUI::UpdateFillAmount(float valueSet) {
    if (!_progessInfo) return;
    // Finishing the old fill first lets the new one start from an arrived value instead of a point
    // halfway.
    if (tweenerCore.IsActive()) tweenerCore.Complete();
    engine::Image* meter = _progessInfo;
    engine::Ref<engine::Image> meterRef = meter;
    // The callback keeps a Ref to the image and the target value, not the view. A target of 1.0
    // fills the meter in 0.5 s and then drops it to 0; a target of 0.75 stays where it arrived.
    tweenerCore = engine::Tweens::FillAmount(meter, valueSet, kFillSeconds).OnComplete([meterRef, valueSet] {
        if (engine::Image* full = meterRef.Get(); full && valueSet >= 1.0f) full->SetFillAmount(0.0f);
    });
}

// --- The bomb ---

void SquareBombModeUI::ShowFiringBomb(const Square& lC_Cells, std::function<void()> overAnim) {
    // The coroutine takes the square and the callback by value, because it outlives this call and
    // a reference to the caller's array could dangle after the first wait.
    StartCoroutine(DoBombAnimFight(lC_Cells, std::move(overAnim)));
}

engine::ArmatureComponent* SquareBombModeUI::GetBombA() {
    if (!_bombArmature) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_bombArmature->gameObject(), gameObject());
    return copy ? copy->GetComponent<engine::ArmatureComponent>() : nullptr;
}

engine::Image* SquareBombModeUI::GetGunsightImage() {
    if (!_gunsightImage || !_gunsightTf) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_gunsightImage->gameObject(), _gunsightTf->gameObject());
    return copy ? copy->GetComponent<engine::Image>() : nullptr;
}

engine::Image* SquareBombModeUI::ShowGunsight(const Square& cells, size_t at) {
    engine::Image* sight = GetGunsightImage();
    if (!sight) return nullptr;
    // The copy is placed before it is shown, so it does not flash at the template's position.
    if (const core::LC_Cell* cell = cells[at].Get()) sight->transform().SetPosition(cell->transform().Position());
    UT_Helper::SetActive(sight->gameObject(), true);
    return sight;
}

engine::Coroutine SquareBombModeUI::DoBombAnimFight(Square cells, std::function<void()> overAnim) {
    // Aim: one gunsight stays on the first cell, three more walk on from cell to cell.
    std::array<engine::Ref<engine::Image>, 4> sights;
    sights[0] = ShowGunsight(cells, 0);
    // Gunsight i appears on cell i-1, waits 0.25 s, then glides to cell i. The glide takes 0.35 s
    // and is not awaited, so gunsight 2 appears on cell 1 while gunsight 1 is still on its way
    // there. The launch comes 3 * 0.25 + 0.8 = 1.55 s after the start.
    for (size_t i = 1; i < cells.size(); ++i) {
        engine::Image* sight = ShowGunsight(cells, i - 1);
        sights[i] = sight;
        co_await engine::WaitForSeconds{kAimStep};
        if (engine::Image* moving = sights[i].Get())
            if (const core::LC_Cell* to = cells[i].Get())
                engine::Tweens::MoveIn(&moving->transform(), &transform(), to->transform().Position(), kAimMove);
    }
    co_await engine::WaitForSeconds{kAimHold};

    // Launch.
    float launch = 0.0f;
    // With no launcher the wait below is 0 and the run goes on, so overAnim is still reached.
    if (engine::ArmatureComponent* launcher = firingBombArmature.Get()) {
        launcher->Play(kAnimation, 1);
        launch = launcher->Duration(kAnimation);
    }
    PlaySound(framework::SoundType::fire);
    co_await engine::WaitForSeconds{launch};

    // Blast on each cell of the square in the same frame; the gunsights fade meanwhile.
    for (size_t i = 0; i < cells.size(); ++i) {
        const core::LC_Cell* cell = cells[i].Get();
        engine::ArmatureComponent* blast = GetBombA();
        if (blast) {
            if (cell) blast->transform().SetPosition(cell->transform().Position());
            UT_Helper::SetActive(blast->gameObject(), true);
            blast->Play(kAnimation, 1);
        }
        // A gunsight fades for as long as its blast plays, or for 0.58 s when no blast could be
        // made.
        const float fade = blast ? blast->Duration(kAnimation) : kBlastToSound;
        if (engine::Image* sight = sights[i].Get()) engine::Tweens::Fade(sight, 0.0f, fade);
    }
    co_await engine::WaitForSeconds{kBlastToSound};
    PlaySound(framework::SoundType::bomb);
    // Only cells visible at the moment of the sound are noted; other slots stay empty and are
    // skipped below. A cell must also still be visible 0.58 s later to be awarded and hidden, so
    // one that is daubed in between is not awarded here as well.
    Square stillShown;
    for (size_t i = 0; i < cells.size(); ++i)
        if (core::LC_Cell* cell = cells[i].Get(); cell && cell->gameObject()->ActiveSelf()) stillShown[i] = cell;
    co_await engine::WaitForSeconds{kSoundToClear};
    for (const engine::Ref<core::LC_Cell>& shown : stillShown) {
        core::LC_Cell* cell = shown.Get();
        if (!cell || !cell->gameObject()->ActiveSelf()) continue;  // daubed meanwhile: its daub clears it
        cell->JustGetCellAward();
        ModeCard::HideCell(cell);
    }
    // The card's blackout test runs only now, so a bomb that cleared the last cells wins.
    if (overAnim) overAnim();
}

}  // namespace modes
