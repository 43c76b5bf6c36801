/*
 * Tests points against a box centred on the origin, since Collider2D::OverlapPoint has already
 * removed the centre and offset.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void BoxCollider2D::ApplyProperties(const nlohmann::json& properties) {
    Collider2D::ApplyProperties(properties);
    PropertyReader reader(properties, *this);
    // Without the key, SetSize is not called, and the box keeps following the object's rectangle.
    if (reader.Has("size")) SetSize(reader.Vec2("size", size_));
}

Vector2 BoxCollider2D::Size() const { return hasSize_ || !gameObject() ? size_ : transform().Size(); }

bool BoxCollider2D::Contains(Vector2 local) const {
    const Vector2 half = Size() * 0.5f;
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

}  // namespace engine
