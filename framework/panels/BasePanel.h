#pragma once
// Base of every screen, popup and panel binder: a component on the panel's root object.
#include "engine/Component.h"
#include "framework/panels/UIPanelStyle.h"
#include "framework/panels/UIParameter.h"

namespace framework {

class BasePanel : public engine::Component {
public:
    bool inClosing = false;  // set by a panel while it runs its own closing

    bool BeenPause() const { return beenPause_; }
    void SetBeenPause(bool value) { beenPause_ = value; }
    UIPanelStyle PanelType() const { return _panelType; }
    const UIParameter& Parameter() const { return _parameter; }

    virtual void OnPause() { beenPause_ = true; }
    virtual void OnResume() { beenPause_ = false; }
    virtual void OnExitAnimDidStart() { OnExitAnimDidFinish(); }
    virtual void OnExitAnimDidFinish() {}

private:
    bool beenPause_ = false;
    UIPanelStyle _panelType = UIPanelStyle::None;
    UIParameter _parameter;
};

}  // namespace framework
