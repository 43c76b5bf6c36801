/*
 * Adds speedRo times the frame time to the rotation each frame, so the speed does not depend on
 * the frame rate: at -30, a 0.1-second frame turns -3 degrees.
 */
#include "screens/play/RotationController.h"

#include <nlohmann/json.hpp>

#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace screens {

void RotationController::ApplyProperties(const nlohmann::json& properties) {
    // A missing or non-numeric value keeps the default speed.
    if (auto it = properties.find("speedRo"); it != properties.end() && it->is_number()) speedRo = it->get<float>();
}

void RotationController::Update() {
    engine::RectTransform& rect = transform();
    rect.SetLocalRotation(rect.LocalRotation() + speedRo * engine::Time::DeltaTime());
}

}  // namespace screens
