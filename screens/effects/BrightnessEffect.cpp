/*
 * Gives a graphic its own brightness material and drives the fade value on it, directly or through
 * a tween. AddBrightness reuses or adds the component, sets the graphic and runs Init; before that
 * SetValue has no material and does nothing.
 */
#include "screens/effects/BrightnessEffect.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/effects/LoadDyMaterial.h"

namespace screens {

BrightnessEffect* BrightnessEffect::AddBrightness(engine::Graphic* graphic) {
    if (!graphic) return nullptr;
    auto* effect = graphic->gameObject()->GetOrAddComponent<BrightnessEffect>();
    effect->selfGraphic = graphic;
    effect->Init();
    return effect;
}

void BrightnessEffect::Init() {
    engine::Graphic* graphic = selfGraphic.Get();
    if (!graphic) return;
    sourceMaterial = graphic->GetMaterial();
    const std::shared_ptr<const engine::Material> shared = LoadDyMaterial::LoadMaterialFromRes("Brightness_M");
    // The copy keeps the fade off other users of the shared material. If the resource is missing,
    // the graphic is given a null material.
    materialBrightness = shared ? shared->Copy() : nullptr;
    graphic->SetMaterial(materialBrightness);
}

void BrightnessEffect::SetValue(float setValue) {
    if (materialBrightness) materialBrightness->SetFloat("_Brightness_Fade_1", setValue);
}

void BrightnessEffect::DoBrightness(float endValue, float time, std::function<void()> overFade) {
    engine::Tween tween = engine::Tweens::Value(this, 0.0f, endValue, time, [this](float v) { SetValue(v); });
    if (overFade) tween.OnComplete(std::move(overFade));
}

}  // namespace screens
