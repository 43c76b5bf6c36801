#pragma once
// The lobby's lower strip. Its goose button shows the goose side game at a glance (the hint to
// find an egg, the egg warm or frozen, the gosling healthy or sick, the geese) and opens the
// hatch-and-feed screen; the button is redrawn when that screen closes.
#include <memory>

#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "lobby/main/BottomBarCtrl_Base.h"

namespace lobby {

class BottomBar : public BottomBarCtrl_Base {
public:
    std::unique_ptr<GooseBtn_IC> gooseBtn_IC;
    engine::Ref<engine::ArmatureComponent> goseeArmature;
    engine::Ref<engine::ArmatureComponent> adultGooseArmature;

    void OnGooseBtnClick() override;
    void OnEarnBtnClick() override;
    void RefrenGooseBtnStates();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace lobby
