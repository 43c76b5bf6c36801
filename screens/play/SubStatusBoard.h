#pragma once
// The 75-number board of the top bar: every number with the called ones lit, a board that slides
// in and out at the side of the screen, and the auto-daub switch (the record's autoclickcell).
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/Math.h"
#include "screens/play/SubStatusBoardCtrl_Base.h"

namespace core {
class CellNumber;
}

namespace screens {

class SubStatusBoard : public SubStatusBoardCtrl_Base {
public:
    static constexpr float kSlideSeconds = 0.8f;

    bool hidle = false;
    engine::Vector2 localPoxX;  // x: the board's local x when shown, y: when hidden
    std::vector<engine::Ref<core::CellNumber>> SubStatusOfCellNumber;

    // Lights (or unlights) the cell of a number from 1 to 75; other numbers change nothing.
    void SubStatusBord_FreshNumber(int number, bool lighten);
    // Slides the board out when it is shown.
    void SubStatusHide();
    void OnHidleBtnClick() override;
    void OnSwitchAutoClickValueChanged(bool isOn) override;
    void DoChangeBoard() {}

protected:
    void Awake() override;

private:
    void SubStatusBord_Init();
    void OnSlideEnded();

    engine::Tween shiftBoard;
};

}  // namespace screens
