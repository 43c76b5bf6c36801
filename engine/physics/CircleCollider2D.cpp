/*
 * Compares a point's distance from the origin, where Collider2D::OverlapPoint has put the circle's
 * centre, with the radius; the rim counts as inside.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void CircleCollider2D::ApplyProperties(const nlohmann::json& properties) {
    Collider2D::ApplyProperties(properties);
    radius_ = PropertyReader(properties, *this).Float("radius", radius_);
}

bool CircleCollider2D::Contains(Vector2 local) const { return local.Length() <= radius_; }

}  // namespace engine
