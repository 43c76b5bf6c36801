/*
 * Sets the CanvasScaler beside it on the same object once, in Start; without a scaler only the
 * optional preference wipe happens.
 */
#include "framework/startup/CanvasTool.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace framework {

// A height of 0 or less returns 1 before the division. A 1920 by 1080 screen gives 1.7778, just
// under 1334/750 = 1.7787, so it matches the width.
float CanvasTool::MatchFor(float width, float height) {
    if (height <= 0) return 1.0f;
    const float aspect = width / height;
    return aspect < 1334.0f / 750.0f ? 0.0f : 1.0f;
}

void CanvasTool::ApplyProperties(const nlohmann::json& properties) {
    if (auto it = properties.find("clearData"); it != properties.end() && it->is_boolean()) clearData = it->get<bool>();
}

void CanvasTool::Start() {
    if (clearData) engine::PlayerPrefs::DeleteAll();
    const engine::Vector2 screen = engine::UiSystem::ScreenSize();
    if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(MatchFor(screen.x, screen.y));
}

}  // namespace framework
