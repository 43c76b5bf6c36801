#pragma once
// The smallest 2D body: while simulated, a dynamic body gains the world gravity times its
// gravity scale every fixed step and moves its object's world position by its velocity; a
// kinematic body moves by its velocity only; a static body does not move. No collisions.
// Layout properties: {"type": "Rigidbody2D", "simulated": true, "bodyType": "Dynamic" |
// "Kinematic" | "Static", "isKinematic": false, "gravityScale": 1, "velocity": [x, y],
// "angularVelocity": 0}
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    // Canvas units per second squared; (0, -981) by default (9.81 m/s2 at 100 units a metre).
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    void ApplyProperties(const nlohmann::json& properties) override;

    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated) { simulated_ = simulated; }
    BodyType Type() const { return type_; }
    void SetType(BodyType type) { type_ = type; }
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    void SetIsKinematic(bool kinematic) { type_ = kinematic ? BodyType::Kinematic : BodyType::Dynamic; }
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    float AngularVelocity() const { return angularVelocity_; }  // degrees per second
    void SetAngularVelocity(float degrees) { angularVelocity_ = degrees; }

protected:
    void FixedUpdate() override;

private:
    bool simulated_ = true;
    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    Vector2 velocity_{};
    float angularVelocity_ = 0.0f;
};

}  // namespace engine
