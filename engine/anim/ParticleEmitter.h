#pragma once
// A particle system stand-in: emits small sprites from the object's world position, moves them
// with their start speed in a cone around `angle` (degrees, 90 = up) pulled down by `gravity`,
// fades their colour from the start to the end colour over their life, and draws them as
// quads (Drawable, below a canvas). Runs at the Animation stage on scaled time. Random values
// come from the emitter's own generator, never the game's.
// Layout properties (all optional):
//   {"type": "ParticleEmitter", "duration": 5, "looping": true, "playOnAwake": true,
//    "maxParticles": 100, "emissionRate": 10, "burstCount": 0,
//    "startLifetime": [min, max] | n, "startSpeed": [min, max] | n, "startSize": [min, max] | n,
//    "startColor": "#FFFFFF", "endColor": "#FFFFFF00", "gravity": 0, "angle": 90, "spread": 30,
//    "unitScale": 1, "sprite": ""}
// `unitScale` multiplies sizes and speeds (canvas units per emitter unit), so values written in
// small world units show at canvas size.
#include <random>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/Animated.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleEmitter : public Animated, public Drawable {
public:
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };

    void ApplyProperties(const nlohmann::json& properties) override;

    // Starts emitting (from the start of the duration); particles alive stay.
    void Play();
    // Stops emitting; with `clear` the particles alive go too, else they live out their time.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_; }
    // Emitting or with particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    // Emits `count` particles at once (within maxParticles).
    void Emit(int count);

    Range StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(float constant) { startSpeed_ = {constant, constant}; }
    void SetStartSpeed(Range range) { startSpeed_ = range; }
    Range StartSize() const { return startSize_; }
    void SetStartSize(Range range) { startSize_ = range; }
    Range StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(Range range) { startLifetime_ = range; }
    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond < 0 ? 0 : perSecond; }
    int BurstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count < 0 ? 0 : count; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    float Gravity() const { return gravity_; }
    void SetGravity(float unitsPerSecond2) { gravity_ = unitsPerSecond2; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    void AppendDrawItems(DrawList& list, const DrawContext& context) const override;

protected:
    void Awake() override;
    void Animate(float deltaTime) override;
    bool IsAnimating() const override { return emitting_ || !particles_.empty(); }

private:
    struct Particle {
        Vector2 position;  // world
        Vector2 velocity;
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    float Draw(Range range);
    void MoveParticles(float dt);
    void EmitOverTime(float dt);

    std::vector<Particle> particles_;
    std::mt19937 random_{0x9a271c1u};
    float duration_ = 5.0f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    int maxParticles_ = 100;
    float emissionRate_ = 10.0f;
    int burstCount_ = 0;
    Range startLifetime_{1.0f, 1.0f};
    Range startSpeed_{50.0f, 50.0f};
    Range startSize_{10.0f, 10.0f};
    Color startColor_ = Color::White();
    Color endColor_ = Color::White().WithAlpha(0.0f);
    float gravity_ = 0.0f;
    float angle_ = 90.0f;
    float spread_ = 30.0f;
    float unitScale_ = 1.0f;
    std::string sprite_;

    bool emitting_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
};

}  // namespace engine
