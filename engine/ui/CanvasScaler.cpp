/*
 * Derives a scale factor from screen and reference size, then lays the canvas rectangle out in
 * canvas units.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    // Guards the divisions and logarithms below, which need positive sizes.
    if (screen.x <= 0 || screen.y <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference_.x);
    const float logHeight = std::log2(screen.y / reference_.y);
    // Blending exponents gives a geometric mean: reference 1334 x 750, screen 2668 x 750 and match
    // 0.5 give logs 1 and 0, so 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

Vector2 CanvasScaler::Apply(Vector2 screenSize) {
    scaleFactor_ = ScaleFactorFor(screenSize);
    // An empty screen falls back to the reference size instead of a canvas of no size.
    const Vector2 size = screenSize.x > 0 && screenSize.y > 0 ? screenSize / scaleFactor_ : reference_;
    SpanCanvas(transform(), size);
    return size;
}

void CanvasScaler::SpanCanvas(RectTransform& rt, Vector2 size) {
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    // With a centred pivot, half the size puts one corner at the origin.
    rt.SetAnchoredPosition(size * 0.5f);
    rt.SetLocalScale({1.0f, 1.0f});
    rt.SetLocalRotation(0.0f);
}

void CanvasScaler::Awake() { Apply(UiSystem::ScreenSize()); }

void CanvasScaler::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    reference_ = p.Vec2("referenceResolution", reference_);
    SetMatchWidthOrHeight(p.Float("matchWidthOrHeight", match_));
}

}  // namespace engine
