#pragma once
// A flame of three particle systems that grows in steps (0 to 5) and shrinks for the small
// multi-card layout; a card-size change resizes it at once.
//
// Layout properties: "mainParticle", "smallflamesParticle", "innerFlameParticle" (node paths of
// the emitters), "growIndex", and the three start vectors (start speed, smallest and largest
// start size) "mainParticleStartInfo", "smallflamesParticleInfo", "innerFlameParticleInfo".
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/ParticleEmitter.h"
#include "framework/managers/KeyValuesUpdate.h"

namespace screens {

class FireParticleEx : public engine::Component {
public:
    using StartInfo = std::array<float, 3>;  // start speed, smallest and largest start size

    engine::Ref<engine::ParticleEmitter> mainParticle;
    engine::Ref<engine::ParticleEmitter> smallflamesParticle;
    engine::Ref<engine::ParticleEmitter> innerFlameParticle;
    int growIndex = 0;
    std::vector<float> growIndexRate{1, 1, 1.1f, 1.2f, 1.3f, 1.5f, 1.6f, 1.8f};
    StartInfo mainParticleStartInfo{0.5f, 0.1875f, 0.3125f};
    StartInfo smallflamesParticleInfo{1.25f, 0.125f, 0.25f};
    StartInfo innerFlameParticleInfo{0.25f, 0.09375f, 0.15625f};

    void SetGrow();
    void RefrenParticalSize();
    void OnCardSizeChange(const framework::KeyValuesUpdate* keyValuesUpdate);
    // Switches off the 2D box collider and makes the 2D body kinematic.
    void CloseRig();
    void AddData(engine::ParticleEmitter* particleSystem, const StartInfo& startInfo);
    // Scales the emitter's current start values (logged).
    void AddData(engine::ParticleEmitter* particleSystem);
    // startValue x the rate of the grow step, x 0.48 for small cards in a round of more than two.
    float GetValueSet(float startValue) const;

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace screens
