#pragma once
// Sizes a root canvas for a screen: the canvas is the screen divided by a scale factor, so it
// keeps the reference resolution (1334 x 750) along the matched side. `matchWidthOrHeight` 0
// matches the width, 1 the height, values between blend the two logarithmically. The UI system
// applies the current screen size to every scaler each frame; `Apply` does it at once.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace engine {

class CanvasScaler : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1334.0f, 750.0f};

    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 reference) { reference_ = reference; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1

    // Screen pixels per canvas unit for a screen of `screenSize` pixels.
    float ScaleFactorFor(Vector2 screenSize) const;
    // Sets the canvas rectangle from the screen size: the canvas spans (0, 0) to the returned
    // size in canvas units, at scale 1 (the renderer maps canvas units to pixels).
    Vector2 Apply(Vector2 screenSize);
    float ScaleFactor() const { return scaleFactor_; }
    // Makes `rect` span (0, 0) to `size` at scale 1 (a root canvas without a scaler gets the
    // screen size this way).
    static void SpanCanvas(RectTransform& rect, Vector2 size);

    // Reads "referenceResolution" and "matchWidthOrHeight".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Awake() override;

private:
    Vector2 reference_ = kReferenceResolution;
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
