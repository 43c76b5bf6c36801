#include "lobby/main/StageCardItemCtrl_Base.h"

namespace lobby {

using Base = StageCardItemCtrl_Base;

// The card is checked against the first card of the lobby's first page.
const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder = framework::CtrlBinder<Base>("StageCardItemCtrl_Base", "Prefabs/UIPanel/LobbyPanel")
                                   .Node(&Base::_lock, "Lock")
                                   .Node(&Base::_text, "Lock/Text");
    return binder;
}

}  // namespace lobby
