/*
 * Ties the top bar's fields and handlers to nodes of the layout. One table, built on first use,
 * pairs each field with a node path; FindObjs reads it to fill the fields and InitUIEvent reads it
 * to connect the controls, so the fields must be bound before the events. The anchor holder for a
 * card layout is filled separately, by looking up child names under the node it is given.
 */
#include "screens/play/GameTopBarCtrl_Base.h"

namespace screens {

// A null node leaves every anchor null, the same as a default-constructed holder, so users of the
// anchors must allow for null.
GameTopBarCtrl_Base::GameTopBarPos_IC::GameTopBarPos_IC(engine::GameObject* node) : self(node) {
    if (!node) return;
    setBtnPos = node->Find("SetBtnPos");
    numberLeftPos = node->Find("NumberLeftPos");
    hatchBallPos = node->Find("HatchBallPos");
    powerupsPos = node->Find("PowerupsPos");
    diamodPointsPos = node->Find("DiamodPointsPos");
}

// The paths are relative to the object passed to FindObjs, which is the bar itself, so renaming or
// moving a node in the layout means changing its path here. Handlers are given as pointers to
// virtual members, so a click reaches the override in the derived bar.
const framework::CtrlBinder<GameTopBarCtrl_Base>& GameTopBarCtrl_Base::Binder() {
    using B = GameTopBarCtrl_Base;
    static const auto binder = framework::CtrlBinder<B>("GameTopBarCtrl_Base", "Prefabs/UIPanel/GamePanel")
        .Click(&B::_optionBtn, "OptionBtn", &B::OnOptionBtnClick)
        .Node(&B::_numberLeft, "NumberLeft")
        .Node(&B::_numberLeftAmount, "NumberLeft/NumberLeftAmount")
        .Node(&B::_hatchBall, "HatchBall")
        .Node(&B::_hatchBallBg, "HatchBall/HatchBallBg")
        .Node(&B::_hatchAddto, "HatchBall/HatchBallBg/HatchBallMask/HatchAddto")
        .Node(&B::_powerupsTimebar, "PowerupsTimebar")
        .Node(&B::_uiParticlePowerup, "PowerupsTimebar/uiParticlePowerup")
        .Slid(&B::_powerupSlider, "PowerupsTimebar/PowerupSlider", &B::OnPowerupSliderValueChanged)
        .Node(&B::_handleSlider, "PowerupsTimebar/PowerupSlider/Handle Slide Area/HandleSlider")
        .Node(&B::_powerIcon, "PowerupsTimebar/IconBg/PowerIcon")
        .Node(&B::_power_upsCoolDown, "PowerupsTimebar/Power_upsCoolDown")
        .Node(&B::_noPower_ups, "PowerupsTimebar/NoPower_ups")
        .Click(&B::_addPowerUps, "PowerupsTimebar/NoPower_ups/AddPowerUps", &B::OnAddPowerUpsClick)
        .Click(&B::_timeLeft, "TimeLeft", &B::OnTimeLeftClick)
        .Node(&B::_timeLeftText, "TimeLeft/TimeLeftText")
        .Node(&B::_diamodPointsInfo, "DiamodPointsInfo")
        .Node(&B::_light, "DiamodPointsInfo/Light")
        .Node(&B::_diamodGetAmount, "DiamodPointsInfo/DiamodGetAmount")
        .Node(&B::_diamodGetPoints, "DiamodPointsInfo/DiamodGetPoints")
        .Node(&B::_diamodIcon, "DiamodPointsInfo/DiamodIcon")
        .Node(&B::_diamodIcon_Prefabs, "DiamodPointsInfo/DiamodIcon_Prefabs")
        .Node(&B::_subStatusBoard, "SubStatusBoard")
        .Click(&B::_timeLeftJustEndBtn, "TimeLeftJustEndBtn", &B::OnTimeLeftJustEndBtnClick)
        .Node(&B::_posPool, "PosPool")
        .Node(&B::_bigCardMode, "PosPool/BigCardMode")
        .Node(&B::_smallCardMode, "PosPool/SmallCardMode")
        .Node(&B::_gameTopBarPos, "PosPool/GameTopBarPos");
    return binder;
}

}  // namespace screens
