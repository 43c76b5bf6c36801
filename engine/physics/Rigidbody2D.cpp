/*
 * Moves and turns the object by its velocities at each fixed step, with no collision handling.
 * Gravity changes the velocity of Dynamic bodies only; Kinematic ones keep theirs, and Static or
 * unsimulated ones are left alone.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {
// Returns a reference, so SetGravity writes straight into the engine's own value.
Vector2& WorldGravity() {
    // Held per engine: a new engine starts with the default pull.
    struct World {
        Vector2 gravity{0.0f, -981.0f};
    };
    return Engine::Local<World>().gravity;
}
}  // namespace

Vector2 Rigidbody2D::Gravity() { return WorldGravity(); }
void Rigidbody2D::SetGravity(Vector2 gravity) { WorldGravity() = gravity; }

void Rigidbody2D::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    simulated_ = reader.Bool("simulated", simulated_);
    type_ = reader.Enum("bodyType", type_,
                        {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});
    // Read after bodyType, so it is applied on top of it when a layout gives both.
    if (reader.Has("isKinematic")) SetIsKinematic(reader.Bool("isKinematic", IsKinematic()));
    gravityScale_ = reader.Float("gravityScale", gravityScale_);
    velocity_ = reader.Vec2("velocity", velocity_);
    angularVelocity_ = reader.Float("angularVelocity", angularVelocity_);
}

void Rigidbody2D::FixedUpdate() {
    if (!simulated_ || type_ == BodyType::Static) return;
    const float dt = Time::FixedDeltaTime();
    // Velocity changes before the position uses it: from rest, at scale 1 and a step of 0.02, the
    // default pull gives -19.62 and a first move of about -0.39.
    if (type_ == BodyType::Dynamic) velocity_ += Gravity() * (gravityScale_ * dt);
    RectTransform& rect = transform();
    if (velocity_.x != 0.0f || velocity_.y != 0.0f) rect.SetPosition(rect.Position() + velocity_ * dt);
    if (angularVelocity_ != 0.0f) rect.SetLocalRotation(rect.LocalRotation() + angularVelocity_ * dt);
}

}  // namespace engine
