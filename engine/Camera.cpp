/*
 * Takes the view size from layout properties, passing the current size as fallback.
 */
#include "engine/Camera.h"

#include "engine/ui/PropertyReader.h"

namespace engine {

void Camera::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    orthographicSize_ = p.Float("orthographicSize", orthographicSize_);
}

}  // namespace engine
