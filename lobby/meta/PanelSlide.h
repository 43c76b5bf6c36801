#pragma once
// The presentations the meta popups share: a content node sliding in from one screen width to
// the right and out to one screen width to the left (0.5 s, back eases), and a content node
// growing in from nothing and shrinking away (0.3 s, back eases). Each tween is bound to the
// content node, so a panel destroyed meanwhile runs no callback.
#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace lobby {

struct PanelSlide {
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kScaleSeconds = 0.3f;

    // The width the slides travel: the screen's width.
    static float ScreenWidth();
    static void SlideIn(engine::RectTransform* content, std::function<void()> arrived = {});
    static void SlideOut(engine::RectTransform* content, std::function<void()> gone = {});
    static void ScaleIn(engine::RectTransform* content, std::function<void()> arrived = {});
    static void ScaleOut(engine::RectTransform* content, std::function<void()> gone = {});
    // The canvas group given, else the one on the panel's own object.
    static engine::CanvasGroup* TakeCanvasGroup(engine::CanvasGroup* given, const engine::GameObject& panel);
};

}  // namespace lobby
