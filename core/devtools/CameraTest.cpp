/*
 * Takes the camera's size once at start and works out each refit from that value, so repeated
 * resizes do not add up.
 */
#include "core/devtools/CameraTest.h"

#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace core {

void CameraTest::Start() {
    m_Camera = gameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* camera = m_Camera.Get()) m_CameraOldorthographicSize = camera->OrthographicSize();
}

void CameraTest::Update() { FitTo(engine::UiSystem::ScreenSize()); }

void CameraTest::FitTo(engine::Vector2 screen) {
    engine::Camera* camera = m_Camera.Get();
    if (!camera) return;
    if (screen.x == m_OldScreenWidth && screen.y == m_OldScreenHeight) return;
    m_OldScreenWidth = screen.x;
    m_OldScreenHeight = screen.y;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const float reference = m_RefenceWidth / m_RefenceHeight;
    const float aspect = screen.x / screen.y;
    // At 1000 x 750 the aspect is 1.333 against 1.779, so f is 1.334 and a started size of 5
    // becomes 6.67.
    const float f = aspect > reference ? 1.0f : reference / aspect;
    camera->SetOrthographicSize(m_CameraOldorthographicSize * f);
}

}  // namespace core
