#pragma once
// Widget binder of the collect effect overlay (layout "Prefabs/UIPanel/CollectEffectAnim"):
// the large picture that burns away and the small one that flies to its target. No events.
#include "engine/ui/Image.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class CollectEffectAnimCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<CollectEffectAnimCtrl_Base>& Binder() {
        using B = CollectEffectAnimCtrl_Base;
        static const auto binder = framework::CtrlBinder<B>("CollectEffectAnimCtrl_Base", "Prefabs/UIPanel/CollectEffectAnim")
                                       .Node(&B::_burnImage, "BurnImage")
                                       .Node(&B::_smallImage, "SmallImage");
        return binder;
    }
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() {}

    engine::Image* _burnImage = nullptr;
    engine::Image* _smallImage = nullptr;
};

}  // namespace screens
