/*
 * Plays the mole and hammer animations as timed steps and reports the end of each through a
 * callback. A move is HidleMole followed, from its callback, by WhacLC_Cell or PopUpAgain; inMove
 * is raised by the first and cleared when the pop-up has run its time. GetHammer grows the hammer
 * and hands over to DoHint, which waits for inMove to clear before striking. Init has to come
 * first, since it finds the nodes and resets this state.
 */
#include "modes/whacamole/WhacaMoleModeUI.h"

#include "core/views/CanvasOrderEffect.h"
#include "engine/anim/Animation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"
#include "modes/frame/ModeCard.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

namespace {
// Column 4 of row 2 gives 14, the same position numbering the card uses.
int PosOf(const core::LC_Cell& cell) { return cell.m_col + cell.m_row * 5; }
}  // namespace

void WhacaMoleModeUI::Init() {
    FindObjs();
    moleFadeAnim = _moleFadeAnim ? _moleFadeAnim->gameObject()->GetComponent<engine::ArmatureComponent>() : nullptr;
    for (engine::RectTransform* rect : {_moleFadeTf, _holeIcon, _hammer})
        if (rect) UT_Helper::SetActive(rect->gameObject(), false);
    dictOfHole.clear();
    inMove = false;
}

// --- The mole ---

void WhacaMoleModeUI::WhacLC_Cell(core::LC_Cell* lC_Cell, Action action) {
    if (!lC_Cell) return;
    engine::GameObject* hole = nullptr;
    if (_holeIcon && _itemParent) {
        hole = engine::GameObject::Instantiate(*_holeIcon->gameObject(), _itemParent->gameObject());
        // The hole stays hidden until the pop-up is over, so it does not show ahead of the mole.
        // It is stored by position so that HidleMole can reach it too.
        hole->SetActive(false);
        hole->Rect().SetPosition(lC_Cell->transform().Position());
        dictOfHole[PosOf(*lC_Cell)] = hole;
    }
    if (_moleFadeTf) _moleFadeTf->SetPosition(lC_Cell->transform().Position());
    engine::Ref<core::LC_Cell> cellRef = lC_Cell;
    engine::Ref<WhacaMoleModeUI> self = this;
    // The number rises on its own timer, independent of the pop-up's length.
    Later(this, [self, cellRef] {
        if (WhacaMoleModeUI* view = self.Get()) view->MoveText(cellRef.Get());
    }, kTextDelay);
    engine::Ref<engine::GameObject> holeRef = hole;
    ShowMole([holeRef, action] {
        UT_Helper::SetActive(holeRef.Get(), true);
        if (action) action();
    });
}

// No position is set, so the mole rises where it last stood, with no new hole and no number to
// lift.
void WhacaMoleModeUI::PopUpAgain(Action action) { ShowMole(std::move(action)); }

void WhacaMoleModeUI::ShowMole(Action action) {
    if (_moleFadeTf) UT_Helper::SetActive(_moleFadeTf->gameObject(), true);
    // Without an armature the duration stays 0, but the callback still goes through Later, so the
    // chain of steps is not broken.
    float duration = 0.0f;
    if (engine::ArmatureComponent* mole = moleFadeAnim.Get()) {
        mole->SetTimeScale(1.0f);
        mole->Play(kPopUp, 1);
        duration = mole->Duration(kPopUp);
    }
    PlaySound(framework::SoundType::mole_appear);
    engine::Ref<WhacaMoleModeUI> self = this;
    Later(this, [self, action] {
        // Cleared before the callback, so code run from there already finds the mole standing
        // still.
        if (WhacaMoleModeUI* view = self.Get()) view->inMove = false;
        if (action) action();
    }, duration);
}

void WhacaMoleModeUI::HidleMole(Action hidleOver) {
    // Raised before the duck plays and left set while the mole is hidden, so a hammer brought up
    // at any point of the move waits for the next pop-up to finish.
    inMove = true;
    float duration = 0.0f;
    if (engine::ArmatureComponent* mole = moleFadeAnim.Get()) {
        mole->SetTimeScale(1.0f);
        mole->Play(kDuck, 1);
        duration = mole->Duration(kDuck);
    }
    // Shows every stored hole, including one whose pop-up callback has not run yet, so the place
    // the mole leaves is not blank.
    for (auto& [pos, hole] : dictOfHole) UT_Helper::SetActive(hole.Get(), true);
    engine::Ref<WhacaMoleModeUI> self = this;
    Later(this, [self, hidleOver] {
        if (WhacaMoleModeUI* view = self.Get(); view && view->_moleFadeTf)
            UT_Helper::SetActive(view->_moleFadeTf->gameObject(), false);
        if (hidleOver) hidleOver();
    }, duration);
}

// The cell is hidden only when its number has finished rising, since hiding it earlier would cut
// the movement short. A cell without a number has nothing to animate and is hidden at once.
void WhacaMoleModeUI::MoveText(core::LC_Cell* lC_Cell) {
    if (!lC_Cell) return;
    engine::Text* number = lC_Cell->m_numberText;
    if (!number) {
        ModeCard::HideCell(lC_Cell);
        return;
    }
    core::CanvasOrderEffect* lifted = core::CanvasOrderEffect::AddCanvasOrder(number->gameObject());
    if (lifted) lifted->SetLayerId(1);
    engine::RectTransform& rect = number->transform();
    engine::Ref<core::LC_Cell> cellRef = lC_Cell;
    engine::Ref<core::CanvasOrderEffect> liftedRef = lifted;
    engine::Tweens::MoveLocalY(&rect, rect.LocalPosition().y + kTextRise, kTextSeconds).OnComplete([cellRef, liftedRef] {
        ModeCard::HideCell(cellRef.Get());
        if (core::CanvasOrderEffect* effect = liftedRef.Get()) effect->UnInstall();
    });
}

// --- The hammer ---

void WhacaMoleModeUI::GetHammer(core::LC_Cell* lC_Cell, Action checkBingoAnim) {
    // With no hammer node the callback runs straight away, so the win that depends on it still
    // happens.
    if (!_hammer) {
        if (checkBingoAnim) checkBingoAnim();
        return;
    }
    if (lC_Cell) _hammer->SetPosition(lC_Cell->transform().Position());
    UT_Helper::SetActive(_hammer->gameObject(), true);
    _hammer->SetLocalScale({0.0f, 0.0f});
    engine::Ref<WhacaMoleModeUI> self = this;
    engine::Tweens::Scale(_hammer, 1.0f, kHammerGrow).SetEase(engine::Ease::OutBounce).OnComplete([self, checkBingoAnim] {
        if (WhacaMoleModeUI* view = self.Get()) view->StartCoroutine(view->DoHint(checkBingoAnim));
    });
}

engine::Coroutine WhacaMoleModeUI::DoHint(Action checkBingoAnim) {
    // One wait is unconditional, then the loop polls at the same interval. Only after it is the
    // mole's position final; aiming earlier could send the hammer to the hole being left.
    co_await engine::WaitForSeconds{kHintWait};
    while (inMove) co_await engine::WaitForSeconds{kHintWait};
    // The steps from here on are paced by fixed waits, not by the end of the tween or swing, so
    // the routine also completes when a node is missing.
    if (_hammer && _moleFadeTf) engine::Tweens::MoveIn(_hammer, &transform(), _moleFadeTf->Position(), kHammerMove);
    co_await engine::WaitForSeconds{kAfterMove};
    if (_hammer)
        if (auto* swing = _hammer->gameObject()->GetComponent<engine::Animation>()) swing->Play();
    co_await engine::WaitForSeconds{kAfterSwing};
    PlaySound(framework::SoundType::mole_hit);
    co_await engine::WaitForSeconds{kAfterHit};
    // The struck mole ducks, and the callback fires after that animation, so the card is won only
    // once the mole has gone.
    HidleMole(std::move(checkBingoAnim));
}

}  // namespace modes
