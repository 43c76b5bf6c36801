/*
 * Maps the picker's fields to node paths. The picker's own paths start at its node, while those of
 * a choice start at the row given to Bind, so one table serves every row.
 */
#include "screens/bet/BetSelectCardsCtrl_Base.h"

#include "screens/bet/BetPanelCtrl_Base.h"

namespace screens {

const framework::CtrlBinder<BetSelectCardsCtrl_Base::CardItem_IC>& BetSelectCardsCtrl_Base::CardItem_IC::Binder() {
    using B = CardItem_IC;
    // Built on the first call and shared by all rows afterwards.
    static const auto binder = framework::CtrlBinder<B>("BetSelectCardsCtrl_Base.CardItem_IC", BetPanelCtrl_Base::kLayout)
        .Node(&B::button, "")
        .Node(&B::betCost, "BetCost")
        .Node(&B::costNum, "BetCost/CostNum")
        .Node(&B::lockHead, "LockHead")
        .Node(&B::unlockLevel, "LockHead/unlockLevel");
    return binder;
}

void BetSelectCardsCtrl_Base::CardItem_IC::Bind(engine::GameObject* choice) {
    self = choice;
    // A null row leaves the widget pointers as they were.
    if (choice) Binder().FindObjs(*this, *choice);
}

const framework::CtrlBinder<BetSelectCardsCtrl_Base>& BetSelectCardsCtrl_Base::Binder() {
    using B = BetSelectCardsCtrl_Base;
    static const auto binder = framework::CtrlBinder<B>("BetSelectCardsCtrl_Base", BetPanelCtrl_Base::kLayout)
        .Node(&B::_title, "Title")
        .Node(&B::_choose_Hook, "Title/Choose_Hook");
    return binder;
}

}  // namespace screens
