/*
 * Ties the card layout's fixed child nodes to the view's pointer members through one path table.
 * The table is built on the first call and shared by all card views; FindObjs applies it to one
 * view's own node.
 */
#include "core/views/BingoCardCtrl_Base.h"

namespace core {

const framework::CtrlBinder<BingoCardCtrl_Base>& BingoCardCtrl_Base::Binder() {
    using B = BingoCardCtrl_Base;
    static const auto binder = framework::CtrlBinder<B>("BingoCardCtrl_Base", "Prefabs/CardPageBoard/CardPage_Classic")
                                   .Node(&B::_addCellBoardTo, "AddCellBoardTo")
                                   .Node(&B::_cellBoardBG, "AddCellBoardTo/CellBoardBG")
                                   .Node(&B::_cellBoardPostion, "AddCellBoardTo/CellBoardPostion")
                                   .Node(&B::_addBingoAnimTo, "AddBingoAnimTo")
                                   .Node(&B::_cardBottom, "CardBottom")
                                   .Node(&B::_lockBingoLimit, "LockBingoLimit");
    return binder;
}

}  // namespace core
