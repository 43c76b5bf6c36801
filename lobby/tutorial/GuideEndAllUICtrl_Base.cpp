/*
 * Maps the closing message's layout paths to the fields and click handlers of the base class, in
 * one table shared by its instances.
 */
#include "lobby/tutorial/GuideEndAllUICtrl_Base.h"

namespace lobby {

using Base = GuideEndAllUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    // A function-local static is built on the first call and reused afterwards. It holds member
    // pointers, not widgets, so one table can serve every instance. The handlers are virtual, so a
    // pointer such as &Base::OnOkBtnClick still reaches the derived class's override.
    static const auto binder = framework::CtrlBinder<Base>("GuideEndAllUICtrl_Base", "Prefabs/Guide/GuideEndAllUI")
                                   .Click(&Base::_hollowOutTf, "HollowOutTf", &Base::OnHollowOutTfClick)
                                   .Node(&Base::_arrow, "Arrow")
                                   .Node(&Base::_showText, "ShowText")
                                   .Node(&Base::_endFristText, "ShowText/TexBox/EndFristText")
                                   .Node(&Base::_endOfText, "ShowText/TexBox/EndOfText")
                                   .Click(&Base::_okBtn, "ShowText/TexBox/OkBtn", &Base::OnOkBtnClick)
                                   .Node(&Base::_okBtnImage, "ShowText/TexBox/OkBtn/OkBtnImage")
                                   .Click(&Base::_nextBtn, "ShowText/TexBox/NextBtn", &Base::OnNextBtnClick)
                                   .Node(&Base::_nextBtnImage, "ShowText/TexBox/NextBtn/NextBtnImage");
    return binder;
}

}  // namespace lobby
