/*
 * Builds one table that pairs each widget field of the panel with its path in the prefab and, for
 * buttons and input fields, with the handler to run. FindObjs and InitUIEvent both work from this
 * table, so a widget's field, path and handler are changed in one place.
 */
#include "core/devtools/CardBingoTestCtrl_Base.h"

namespace core {

const framework::CtrlBinder<CardBingoTestCtrl_Base>& CardBingoTestCtrl_Base::Binder() {
    using B = CardBingoTestCtrl_Base;
    // Built on the first call and then shared by every instance, which is why it holds member
    // pointers and no objects. The handlers are virtual, so a call through such a pointer reaches
    // a derived panel's override.
    static const auto binder =
        framework::CtrlBinder<B>("CardBingoTestCtrl_Base", "Prefabs/DevTools/CardBingoTest")
            .Node(&B::_backGround, "BackGround")
            .EndEdit(&B::_stageInputField, "BackGround/Stage/StageInputField", &B::OnStageInputFieldEndEdit)
            .Click(&B::_addPBtn, "BackGround/Stage/AddPBtn", &B::OnAddPBtnClick)
            .Click(&B::_redueBtn, "BackGround/Stage/RedueBtn", &B::OnRedueBtnClick)
            .Node(&B::_stageTypeTexdt, "BackGround/StageType/StageInputField/StageTypeTexdt")
            .EndEdit(&B::_cardInputField, "BackGround/CardAmount/CardInputField", &B::OnCardInputFieldEndEdit)
            .EndEdit(&B::_roundInputField, "BackGround/RoundAmount/RoundInputField", &B::OnRoundInputFieldEndEdit)
            .Click(&B::_startButton, "BackGround/StartButton", &B::OnStartButtonClick)
            .Node(&B::_resultInfo, "BackGround/Scroll View/Viewport/ResultInfo")
            .Click(&B::_checkCreattButton, "BackGround/CheckCreattButton", &B::OnCheckCreattButtonClick)
            .Node(&B::_lifeRate, "BackGround/CurrentLifeInfo/LifeRate ")
            .Click(&B::_setBgBtn, "SetBgBtn", &B::OnSetBgBtnClick)
            .Node(&B::_setBgBtnText, "SetBgBtn/SetBgBtnText");
    return binder;
}

}  // namespace core
