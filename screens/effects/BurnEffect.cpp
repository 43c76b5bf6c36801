/*
 * Plays a burn on the image beside it through one value of a private material. Without an image
 * the material stays null, yet DoBurn still runs for its full time and then calls back.
 */
#include "screens/effects/BurnEffect.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace screens {

void BurnEffect::Awake() {
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    selfImage = image;
    if (!image) return;
    material = image->GetMaterial() ? image->GetMaterial()->Copy() : std::make_shared<engine::Material>("Burn");
    image->SetMaterial(material);
}

void BurnEffect::SetBurnValue(float setValue) {
    if (material) material->SetFloat("_Burn_Value_1", setValue);
}

void BurnEffect::DoBurn(float time, std::function<void()> oveBurn) {
    engine::Tween tween = engine::Tweens::Value(this, 0.0f, 1.0f, time, [this](float v) { SetBurnValue(v); });
    if (oveBurn) tween.OnComplete(std::move(oveBurn));
}

}  // namespace screens
