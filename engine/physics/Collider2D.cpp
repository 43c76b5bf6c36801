/*
 * Reads the shared layout properties and brings a world point into shape space for the subclass's
 * Contains.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void Collider2D::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader reader(properties, *this);
    isTrigger_ = reader.Bool("isTrigger", isTrigger_);
    offset_ = reader.Vec2("offset", offset_);
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    if (!IsActiveAndEnabled()) return false;
    // With a rectangle centre at x 50 and an offset of 10, local x 75 arrives as 15.
    return Contains(transform().InverseTransformPoint(world) - transform().LocalRect().Center() - offset_);
}

}  // namespace engine
