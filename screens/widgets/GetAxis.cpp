/*
 * Turns a vertical pointer drag into movement of a chosen rectangle. Each Update compares the
 * pointer with the position kept from the frame before, then shifts the rectangle along its own
 * rotated up direction.
 */
#include "screens/widgets/GetAxis.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "framework/managers/Debuger.h"

namespace screens {

void GetAxis::ApplyProperties(const nlohmann::json& p) {
    if (auto it = p.find("speed"); it != p.end() && it->is_number()) speed = it->get<float>();
    if (auto it = p.find("moveInfo"); it != p.end() && it->is_string())
        if (engine::GameObject* node = gameObject()->Find(it->get<std::string>())) moveInfo = &node->Rect();
}

void GetAxis::Update() {
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    const bool held = engine::Input::PointerHeld();
    // The vertical axis: the pointer's vertical movement since the last frame.
    const float axis = held && held_ ? pointer.y - lastPointer_.y : 0.0f;
    // Both values are stored before the early return, so the first frame of a new press sees held_
    // as false and yields 0 instead of a jump.
    lastPointer_ = pointer;
    held_ = held;
    if (!held) return;
    framework::Debuger::Log(std::to_string(axis * speed));
    if (engine::RectTransform* rect = moveInfo.Get()) {
        // The up direction is (-sin, cos) of the rotation. At 90 degrees it is (-1, 0), so a drag
        // of 10 at speed 100 in a 0.02 s frame moves the rectangle 20 to the left.
        const float rad = rect->LocalRotation() * 3.14159265f / 180.0f;
        const float d = axis * speed * engine::Time::DeltaTime();
        rect->SetLocalPosition(rect->LocalPosition() + engine::Vector2{-std::sin(rad) * d, std::cos(rad) * d});
    }
}

}  // namespace screens
