/*
 * Simulates and draws short-lived particles on the CPU. Play and the per-frame Animate feed Emit,
 * which gives each new particle a random direction, speed, size and lifetime; MoveParticles then
 * ages it until it is erased, and AppendDrawItems turns the survivors into sprite quads. All of
 * them share one particle list, capped at maxParticles_, and one random generator, which Awake
 * seeds before the first burst.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {
// A single number gives a constant range, and a pair is sorted, so [8, 3] becomes 3 to 8. The Has
// check must come first, because indexing a const JSON object with a missing key is undefined.
ParticleEmitter::Range ReadRange(const PropertyReader& reader, const nlohmann::json& properties, const char* key,
                                 ParticleEmitter::Range fallback) {
    if (!reader.Has(key)) return fallback;
    const auto& v = properties[key];
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    const Vector2 pair = reader.Vec2(key, {fallback.min, fallback.max});
    return {std::min(pair.x, pair.y), std::max(pair.x, pair.y)};
}
}  // namespace

// Current values serve as the fallbacks, so a property left out keeps what the emitter already
// has.
void ParticleEmitter::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    duration_ = std::max(0.0f, reader.Float("duration", duration_));
    looping_ = reader.Bool("looping", looping_);
    playOnAwake_ = reader.Bool("playOnAwake", playOnAwake_);
    SetMaxParticles(reader.Int("maxParticles", maxParticles_));
    SetEmissionRate(reader.Float("emissionRate", emissionRate_));
    SetBurstCount(reader.Int("burstCount", burstCount_));
    startLifetime_ = ReadRange(reader, properties, "startLifetime", startLifetime_);
    startSpeed_ = ReadRange(reader, properties, "startSpeed", startSpeed_);
    startSize_ = ReadRange(reader, properties, "startSize", startSize_);
    startColor_ = reader.Colour("startColor", startColor_);
    endColor_ = reader.Colour("endColor", endColor_);
    gravity_ = reader.Float("gravity", gravity_);
    angle_ = reader.Float("angle", angle_);
    spread_ = std::clamp(reader.Float("spread", spread_), 0.0f, 360.0f);
    unitScale_ = reader.Float("unitScale", unitScale_);
    sprite_ = reader.String("sprite", sprite_);
}

void ParticleEmitter::Awake() {
    // Seeding must precede Play, whose burst already draws from the generator.
    random_.seed(static_cast<uint32_t>(InstanceId() * 2654435761u));
    if (playOnAwake_) Play();
}

void ParticleEmitter::Play() {
    FrameDemand::KeepRunning();
    emitting_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount_);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear && !particles_.empty()) {
        particles_.clear();
        // Needed only when visible particles vanish; stopping emission alone changes nothing on
        // screen.
        FrameDemand::MarkDirty();
    }
}

float ParticleEmitter::Draw(Range range) {
    // Equal bounds return without using up a random number.
    if (range.max <= range.min) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

void ParticleEmitter::Emit(int count) {
    if (!gameObject()) return;
    const Vector2 origin = transform().Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        Particle p;
        p.position = origin;
        // Angle 90 with spread 30 gives directions from 75 to 105 degrees. The object's own
        // rotation is not applied.
        const float direction = (angle_ + Draw({-spread_ / 2, spread_ / 2})) * kDegToRad;
        const float speed = Draw(startSpeed_) * unitScale_;
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.size = Draw(startSize_) * unitScale_;
        // The minimum keeps the division by lifetime in AppendDrawItems away from zero.
        p.lifetime = std::max(0.01f, Draw(startLifetime_));
        particles_.push_back(p);
    }
}

void ParticleEmitter::MoveParticles(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts within the same step.
        p.velocity.y -= gravity_ * unitScale_ * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::EmitOverTime(float dt) {
    if (!emitting_) return;
    playTime_ += dt;
    if (playTime_ >= duration_) {
        if (!looping_) {
            emitting_ = false;
            return;
        }
        // With duration 5, a play time of 5.2 wraps to 0.2. The burst repeats once per wrap,
        // however many durations the step covered.
        playTime_ = duration_ > 0.0f ? std::fmod(playTime_, duration_) : 0.0f;
        Emit(burstCount_);
    }
    // The carry keeps fractions of a particle between frames: at rate 10 and steps of 0.016 s it
    // grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12. Particles refused
    // by the cap are not owed later.
    emitCarry_ += emissionRate_ * dt;
    const int count = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(count);
    Emit(count);
}

void ParticleEmitter::Animate(float deltaTime) {
    // Moving first frees room under the cap and leaves newly emitted particles at the origin with
    // age 0 for their first frame.
    MoveParticles(deltaTime);
    EmitOverTime(deltaTime);
}

void ParticleEmitter::AppendDrawItems(DrawList& list, const DrawContext& context) const {
    for (const Particle& p : particles_) {
        const float half = p.size * 0.5f;
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        list.SetString(item.sprite, sprite_);
        item.SetRect({p.position.x - half, p.position.y - half, p.size, p.size});
        Color c = Color::Lerp(startColor_, endColor_, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
        c.a *= context.alpha;
        item.color = c;
        list.items.push_back(std::move(item));
    }
}

}  // namespace engine
