#pragma once
// Brightens or darkens a graphic: the graphic gets a copy of the shared material "Brightness_M"
// and DoBrightness tweens its "_Brightness_Fade_1" from 0. The graphic's material before is
// kept in sourceMaterial and not put back.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace screens {

class BrightnessEffect : public engine::Component {
public:
    engine::Ref<engine::Graphic> selfGraphic;
    std::shared_ptr<engine::Material> materialBrightness;
    std::shared_ptr<engine::Material> sourceMaterial;

    float Value() const { return 0.0f; }
    void SetValueProperty(float value) { SetValue(value); }

    // The effect on the graphic's object (added when missing), freshly initialised.
    static BrightnessEffect* AddBrightness(engine::Graphic* graphic);
    void Init();
    void SetValue(float setValue);
    void DoBrightness(float endValue, float time, std::function<void()> overFade);
};

}  // namespace screens
