/*
 * Runs the number board of the play screen: cells that light up, a slide in and out, and the
 * auto-daub switch. Awake binds the widgets, reads both resting places of the board and collects
 * the cells. After that the hide button flips one flag, hidle, which picks the slide's target and,
 * once the slide ends, the direction of the arrow.
 */
#include "screens/play/SubStatusBoard.h"

#include "core/rules/GameCore.h"
#include "core/views/CellNumber.h"
#include "data/RecordManager.h"
#include "engine/tween/Tweens.h"
#include "framework/managers/Debuger.h"
#include "framework/sound/SoundManager.h"

namespace screens {

void SubStatusBoard::Awake() {
    FindObjs();
    // Set without notifying, so that restoring the saved choice does not play the click sound.
    if (_switchAutoClick) _switchAutoClick->SetIsOnWithoutNotify(data::RecordManager::Instance().m_kCashAsset.autoclickcell);
    InitUIEvent();
    localPoxX = {_board ? _board->Rect().LocalPosition().x : 0.0f,
                 _subStatusBoardHidePos ? _subStatusBoardHidePos->Rect().LocalPosition().x : 0.0f};
    const size_t cells = static_cast<size_t>(core::GameCore::DepotColNum() * core::GameCore::DepotRowNum());
    // Child order gives the number: child 0 is the cell of 1. Missing children leave null entries,
    // which the loops skip.
    SubStatusOfCellNumber.assign(cells, nullptr);
    if (_addto)
        for (size_t i = 0; i < _addto->ChildCount() && i < cells; ++i)
            SubStatusOfCellNumber[i] = _addto->Child(i)->GetComponent<core::CellNumber>();
    SubStatusBord_Init();
}

void SubStatusBoard::SubStatusBord_Init() {
    for (size_t i = 0; i < SubStatusOfCellNumber.size(); ++i)
        if (core::CellNumber* cell = SubStatusOfCellNumber[i].Get()) {
            cell->SetNumber(static_cast<int>(i) + 1);
            cell->SetLighten(false);
        }
    for (int number = 1; number <= static_cast<int>(SubStatusOfCellNumber.size()); ++number)
        SubStatusBord_FreshNumber(number, false);
}

void SubStatusBoard::SubStatusBord_FreshNumber(int number, bool lighten) {
    if (number < 1 || number > static_cast<int>(SubStatusOfCellNumber.size())) return;
    if (core::CellNumber* cell = SubStatusOfCellNumber[static_cast<size_t>(number - 1)].Get()) {
        cell->SetNumber(number);
        cell->SetLighten(lighten);
    }
}

void SubStatusBoard::SubStatusHide() {
    framework::Debuger::Log("SubStatusHide", engine::Color{1, 0, 0, 1});
    // OnHidleBtnClick toggles, so calling it on a hidden board would bring the board back.
    if (!hidle) OnHidleBtnClick();
}

void SubStatusBoard::OnHidleBtnClick() {
    hidle = !hidle;
    // A tap during a slide stops that slide first, so two slides do not pull at one board.
    shiftBoard.Kill();
    if (!_board) return;
    shiftBoard = engine::Tweens::MoveLocalX(&_board->Rect(), hidle ? localPoxX.y : localPoxX.x, kSlideSeconds)
                     .OnComplete([ref = engine::MakeRef(this)] {
                         if (SubStatusBoard* board = ref.Get()) board->OnSlideEnded();
                     });
}

void SubStatusBoard::OnSlideEnded() {
    if (_hidleArrow) _hidleArrow->transform().SetLocalScale(hidle ? engine::Vector2{-1, 1} : engine::Vector2{1, 1});
}

void SubStatusBoard::OnSwitchAutoClickValueChanged(bool isOn) {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    data::RecordManager::Instance().m_kCashAsset.autoclickcell = isOn;
}

}  // namespace screens
