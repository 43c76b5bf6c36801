#pragma once
// Burns an image away: the image gets a private copy of its material when the effect is made,
// and DoBurn tweens that copy's "_Burn_Value_1" from 0 to 1.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace screens {

class BurnEffect : public engine::Component {
public:
    engine::Ref<engine::Image> selfImage;
    std::shared_ptr<engine::Material> material;

    float burnValue() const { return 0.0f; }
    void setBurnValue(float value) { SetBurnValue(value); }

    void DoBurn(float time, std::function<void()> oveBurn);
    void SetBurnValue(float setValue);

protected:
    void Awake() override;
};

}  // namespace screens
