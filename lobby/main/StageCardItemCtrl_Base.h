#pragma once
// Widget binder of one stage card of the lobby's pager: the lock cover and its level text.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class StageCardItemCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<StageCardItemCtrl_Base>& Binder();

    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }

    engine::GameObject* _lock = nullptr;
    engine::Text* _text = nullptr;
};

}  // namespace lobby
