#pragma once
// Widget binder of the loading screen ("Prefabs/UIPanel/LoadingPanel"): the background, the
// bar's fill, the percentage and the "Loading" caption. It wires no events.
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class LoadingPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<LoadingPanelCtrl_Base>& Binder();

    engine::GameObject* _bg = nullptr;
    engine::Image* _loadingBar_fill = nullptr;
    engine::Text* _num_Text = nullptr;
    engine::Text* _loading = nullptr;

protected:
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
};

}  // namespace lobby
