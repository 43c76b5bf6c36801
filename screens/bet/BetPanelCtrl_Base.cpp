/*
 * Ties the bet screen's widget fields to node paths in its layout and its four buttons to their
 * click methods. A second, smaller binder does the same for the star holders inside a food row; it
 * is applied to a row picked at run time, so Bind has to be called before those fields are read.
 */
#include "screens/bet/BetPanelCtrl_Base.h"

namespace screens {

const framework::CtrlBinder<BetPanelCtrl_Base::PointItem_IC>& BetPanelCtrl_Base::PointItem_IC::Binder() {
    using B = PointItem_IC;
    // These paths start at the row and not at the panel, so the same binder serves the sun row and
    // the grass row.
    static const auto binder = framework::CtrlBinder<B>("BetPanelCtrl_Base.PointItem_IC", kLayout)
        .Node(&B::stars, "Stars")
        .Node(&B::stars_1, "Stars_1")
        .Node(&B::stars_2, "Stars_2")
        .Node(&B::stars_3, "Stars_3")
        .Node(&B::stars_4, "Stars_4");
    return binder;
}

void BetPanelCtrl_Base::PointItem_IC::Bind(engine::GameObject* row) {
    // Recorded even when row is null; the star fields then keep the values they had.
    self = row;
    if (row) Binder().FindObjs(*this, *row);
}

const framework::CtrlBinder<BetPanelCtrl_Base>& BetPanelCtrl_Base::Binder() {
    using B = BetPanelCtrl_Base;
    // The handlers are virtual, so a click reaches the override in BetPanel although the base
    // method is named here. Path spellings such as DiamodPoints have to match the layout's node
    // names exactly.
    static const auto binder = framework::CtrlBinder<B>("BetPanelCtrl_Base", kLayout)
        .Node(&B::_head_Text, "Content/Board/puzzles_Pro_Text/head_Text")
        .Node(&B::_tail_Text, "Content/Board/puzzles_Pro_Text/tail_Text")
        .Click(&B::_reduceBtn, "Content/SelectBetPerCard/ReduceBtn", &B::OnReduceBtnClick)
        .Click(&B::_addBtn, "Content/SelectBetPerCard/AddBtn", &B::OnAddBtnClick)
        .Node(&B::_betDownInfo, "Content/SelectBetPerCard/betDownInfo")
        .Node(&B::_perBetAmount, "Content/SelectBetPerCard/Item/PerBetAmount")
        .Node(&B::_diamIcon, "Content/SelectBetPerCard/Item/PerBetAmount/DiamIcon")
        .Node(&B::_puzzleAmount, "Content/SelectBetPerCard/Item/PuzzleAmount")
        .Node(&B::_puzzleIcon, "Content/SelectBetPerCard/Item/PuzzleAmount/PuzzleIcon")
        .Node(&B::_betSelectCards, "Content/BetSelectCards")
        .Click(&B::_playDes, "Content/PlayDes", &B::OnPlayDesClick)
        .Node(&B::_points, "Content/DiamodPoints/Points")
        .Node(&B::_pointItem_Grass, "Content/DiamodPoints/Points/PointItem_Grass")
        .Node(&B::_pointItem_Sun, "Content/DiamodPoints/Points/PointItem_Sun")
        .Node(&B::_disableBonus, "Content/DiamodPoints/DisableBonus")
        .Node(&B::_sunFoodIcon, "Content/DiamodPoints/DisableBonus/SunFoodIcon")
        .Node(&B::_grassFoodIcon, "Content/DiamodPoints/DisableBonus/GrassFoodIcon")
        .Node(&B::_singleEgg, "Content/DiamodPoints/SingleEgg")
        .Click(&B::_playBtn, "Content/PlayBtn", &B::OnPlayBtnClick)
        .Node(&B::_topBarAddto, "TopBarAddto");
    return binder;
}

}  // namespace screens
