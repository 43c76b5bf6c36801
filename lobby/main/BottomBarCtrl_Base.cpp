/*
 * Maps the bottom bar's fields to node paths in the lobby panel's layout, in two levels: one
 * binder for the bar and one for the nodes inside its goose button. A renamed node in the layout
 * needs the same change here.
 */
#include "lobby/main/BottomBarCtrl_Base.h"

namespace lobby {

using Base = BottomBarCtrl_Base;

namespace {
const char* const kLayout = "Prefabs/UIPanel/LobbyPanel";
}

// Built once and shared by the bars. The click handlers are pointers to virtual methods, so a
// click runs the derived class's override.
const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("BottomBarCtrl_Base", kLayout)
                                   .Click(&Base::_gooseBtn, "RightBG/GooseBtn", &Base::OnGooseBtnClick)
                                   .Click(&Base::_earnBtn, "RightBG/EarnBtn", &Base::OnEarnBtnClick)
                                   .Node(&Base::_earnAnim, "RightBG/EarnBtn/EarnAnim");
    return binder;
}

// With a null item the lookup is skipped, but the object can still be created.
Base::GooseBtn_IC::GooseBtn_IC(engine::GameObject* item) : self(item) {
    if (item) Binder().FindObjs(*this, *item);
}

// Paths start at the item passed to the constructor, not at the bar: with the goose button as the
// item, "Egg/Light" is the bar's "RightBG/GooseBtn/Egg/Light".
const framework::CtrlBinder<Base::GooseBtn_IC>& Base::GooseBtn_IC::Binder() {
    using IC = GooseBtn_IC;
    static const auto binder = framework::CtrlBinder<IC>("BottomBarCtrl_Base.GooseBtn_IC", kLayout)
                                   .Node(&IC::egg, "Egg")
                                   .Node(&IC::light, "Egg/Light")
                                   .Node(&IC::normalEgg, "Egg/NormalEgg")
                                   .Node(&IC::frozenEgg, "Egg/FrozenEgg")
                                   .Node(&IC::findEgg, "Egg/FindEgg")
                                   .Node(&IC::gosling, "Gosling")
                                   .Node(&IC::sickGosee, "Gosling/SickGosee")
                                   .Node(&IC::goseeArmature, "Gosling/GoseeArmature")
                                   .Node(&IC::geese, "Geese")
                                   .Node(&IC::adultGooseArmature, "Geese/AdultGooseArmature");
    return binder;
}

}  // namespace lobby
