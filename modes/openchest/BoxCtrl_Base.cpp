/*
 * Holds two binding tables: one for the box widget and one for a single reward row. The widget's
 * table finds the row template, and BoxReward_IC binds the parts of a row, such as a copy of that
 * template.
 */
#include "modes/openchest/BoxCtrl_Base.h"

namespace modes {

const framework::CtrlBinder<BoxCtrl_Base>& BoxCtrl_Base::Binder() {
    using B = BoxCtrl_Base;
    // All parts of the filled box sit under Had_Box, so hiding that node hides them together;
    // No_Box is its sibling.
    static const auto binder = framework::CtrlBinder<B>("BoxCtrl_Base", kLayout)
                                   .Node(&B::_had_Box, "Had_Box")
                                   .Node(&B::_light_BG, "Had_Box/light_BG")
                                   .Node(&B::_box_Open, "Had_Box/box_Open")
                                   .Node(&B::_text_boxPrice, "Had_Box/text_boxPrice")
                                   .Node(&B::_animLight, "Had_Box/AnimLight")
                                   .Node(&B::_boxReward, "Had_Box/BoxRewardList/BoxReward")
                                   .Node(&B::_no_Box, "No_Box");
    return binder;
}

BoxCtrl_Base::BoxReward_IC::BoxReward_IC(engine::GameObject* item) : self(item) {
    // Binds as soon as it is constructed; a null item skips the lookup.
    if (item) Binder().FindObjs(*this, *item);
}

const framework::CtrlBinder<BoxCtrl_Base::BoxReward_IC>& BoxCtrl_Base::BoxReward_IC::Binder() {
    using IC = BoxReward_IC;
    // These paths start at the row passed to the constructor, not at the widget's root, so one
    // table serves every copy.
    static const auto binder = framework::CtrlBinder<IC>("BoxCtrl_Base.BoxReward_IC", kLayout)
                                   .Node(&IC::amount, "Amount")
                                   .Node(&IC::icon_Coin, "Icon_Coin")
                                   .Node(&IC::icon_Chip, "Icon_Chip");
    return binder;
}

}  // namespace modes
