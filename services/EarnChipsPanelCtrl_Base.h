#pragma once
// Widget binder of the earn-chips panel ("Prefabs/UIPanel/EarnChipsPanel").
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace services {

class EarnChipsPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<EarnChipsPanelCtrl_Base>& Binder();

    engine::GameObject* _content = nullptr;
    engine::Button* _close = nullptr;
    engine::GameObject* _appList = nullptr;
    engine::GameObject* _noInstall = nullptr;
    engine::Button* _watchAd = nullptr;

    virtual void OnCloseClick() {}
    virtual void OnWatchAdClick() {}

protected:
    void Awake() override;
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }
};

// A second binder of the same widgets with the watch button at "Content/Watch"; no layout
// uses it and nothing opens it.
class AdEarnUICtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<AdEarnUICtrl_Base>& Binder();

    engine::GameObject* _content = nullptr;
    engine::Button* _close = nullptr;
    engine::GameObject* _appList = nullptr;
    engine::GameObject* _noInstall = nullptr;
    engine::Button* _watch = nullptr;

    virtual void OnCloseClick() {}
    virtual void OnWatchClick() {}

protected:
    void Awake() override;
};

}  // namespace services
