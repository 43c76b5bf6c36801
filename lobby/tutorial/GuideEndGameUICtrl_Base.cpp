/*
 * Maps the bingo bubble's layout paths to the base class's fields and handlers, in a table built
 * once on first use and shared by its instances.
 */
#include "lobby/tutorial/GuideEndGameUICtrl_Base.h"

namespace lobby {

using Base = GuideEndGameUICtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("GuideEndGameUICtrl_Base", "Prefabs/Guide/GuideEndGameUI")
                                   .Node(&Base::_texBox, "TexBox")
                                   .Click(&Base::_okImage, "TexBox/OkImage", &Base::OnOkImageClick)
                                   .Click(&Base::_okBtn, "OkBtn", &Base::OnOkBtnClick);
    return binder;
}

}  // namespace lobby
