#pragma once
// Keeps the orthographic camera on its object fitted so that the reference width of 1334 x 750
// stays visible on screens narrower than that aspect: whenever the screen size changes, the
// orthographic size becomes the started size x (1334 / 750) / (width / height), or the started
// size on wider screens.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace core {

class CameraTest : public engine::Component {
public:
    float m_RefenceWidth = 1334.0f;
    float m_RefenceHeight = 750.0f;
    float m_OldScreenWidth = 0.0f;
    float m_OldScreenHeight = 0.0f;
    engine::Ref<engine::Camera> m_Camera;
    float m_CameraOldorthographicSize = 0.0f;

    // Refits the camera for a screen of that size when it differs from the last one fitted.
    void FitTo(engine::Vector2 screen);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace core
