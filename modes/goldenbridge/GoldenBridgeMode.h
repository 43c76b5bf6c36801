#pragma once
// The Golden Bridge view beside a card's cells: the staircase with its flag and goal picture, the
// climber, and the templates of the arrow icons and arrow animations. The card drives it.
#include "modes/goldenbridge/GoldenBridgeModeCtrl_Base.h"

namespace modes {

class GoldenBridgeMode : public GoldenBridgeModeCtrl_Base {
public:
    void Init() { FindObjs(); }

    engine::Image* uPIcon() const { return _uPIcon; }
    engine::Image* downIcon() const { return _downIcon; }
    engine::RectTransform* flag() const { return _flag; }
    engine::RectTransform* staircase() const { return _staircase; }
    engine::ArmatureComponent* playerArmature() const { return _playerArmature; }
    engine::RectTransform* aimImage() const { return _aimImage; }
    engine::RectTransform* iconPosition() const { return _iconPosition; }
    engine::RectTransform* downArmatureTf() const { return _downArmature; }
    engine::RectTransform* upArmatureTf() const { return _upArmature; }
};

}  // namespace modes
