/*
 * Ties the summary's layout nodes to the member pointers the panel works with. Binder holds one
 * table of node paths and click handlers, which FindObjs and InitUIEvent apply to a given panel.
 * MakeRewardRows wraps the children of _item, so it needs FindObjs to have run.
 */
#include "screens/summary/SummaryPanelCtrl_Base.h"

namespace screens {

// A null row leaves all the pointers null, and a row without a "Num" node keeps a null num, so
// test each pointer before use.
SummaryPanelCtrl_Base::ItemReward_IC::ItemReward_IC(engine::GameObject* row) : self(row) {
    if (!row) return;
    if (engine::GameObject* n = row->Find("Num")) num = n->GetComponent<engine::Text>();
    flyList = row->Find("FlyList");
    doubleImage = row->Find("doubleImage");
}

const framework::CtrlBinder<SummaryPanelCtrl_Base>& SummaryPanelCtrl_Base::Binder() {
    using B = SummaryPanelCtrl_Base;
    // Built on the first call and then shared: it stores member pointers, not widgets, so one
    // table fits each panel instance.
    static const auto binder = framework::CtrlBinder<B>("SummaryPanelCtrl_Base", kLayout)
        .Node(&B::_background, "Background")
        .Node(&B::_topBarAddto, "TopBarAddto")
        .Node(&B::_board, "Board")
        .Node(&B::_bingoCount, "Board/BingoCount")
        .Node(&B::_puzzles, "Board/Puzzles")
        .Node(&B::_puzzleProcess, "Board/Puzzles/PuzzleProcess")
        .Node(&B::_puzzleAwardValue, "Board/Puzzles/PuzzleAwardValue")
        .Node(&B::_puzzleAddto, "Board/Puzzles/PuzzleAddto")
        .Node(&B::_chipsPuzzleIcon, "Board/Puzzles/ChipsPuzzleIcon")
        .Node(&B::_puzzleAwardHint, "Board/Puzzles/PuzzleAwardHint")
        .Node(&B::_completeIcon, "Board/Puzzles/CompleteIcon")
        .Node(&B::_gradient, "Board/Puzzles/Gradient")
        .Node(&B::_item, "Board/Award/Item")
        .Node(&B::_funBtnGroup, "Board/FunBtnGroup")
        .Click(&B::_lobbyBtn, "Board/FunBtnGroup/LobbyBtn", &B::OnLobbyBtnClick)
        .Click(&B::_continueBtn, "Board/FunBtnGroup/ContinueBtn", &B::OnContinueBtnClick)
        .Node(&B::_groundExplosion, "Board/GroundExplosion")
        .Node(&B::_sunIcon, "Board/CellIcon/SunIcon")
        .Node(&B::_grassIcon, "Board/CellIcon/GrassIcon")
        .Node(&B::_eggIcon, "Board/CellIcon/EggIcon");
    return binder;
}

// Row i is child i, so reordering the layout's children changes which reward a row index means.
// Without _item the list is empty.
std::vector<SummaryPanelCtrl_Base::ItemReward_IC> SummaryPanelCtrl_Base::MakeRewardRows() const {
    std::vector<ItemReward_IC> rows;
    if (!_item) return rows;
    for (size_t i = 0; i < _item->ChildCount(); ++i) rows.emplace_back(_item->Child(i));
    return rows;
}

}  // namespace screens
