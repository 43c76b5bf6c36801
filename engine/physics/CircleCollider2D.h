#pragma once
// A circle collider; "radius" in layouts (50 by default).
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    void ApplyProperties(const nlohmann::json& properties) override;
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

protected:
    bool Contains(Vector2 local) const override;

private:
    float radius_ = 50.0f;
};

}  // namespace engine
