/*
 * Moves or scales a popup's content with tweens and reports the end through an optional callback.
 * Both slides go through SlideTo, while the scale pair drive their tweens directly. A null content
 * starts no tween, and its callback is never run.
 */
#include "lobby/meta/PanelSlide.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace lobby {

namespace {
// Only x is changed, so the content keeps its height on screen. On a screen 1080 wide, content
// enters from 1080 to 0 and leaves towards -1080.
void SlideTo(engine::RectTransform* content, float from, float to, engine::Ease ease, std::function<void()> done) {
    if (!content) return;
    engine::Vector2 position = content->LocalPosition();
    position.x = from;
    content->SetLocalPosition(position);
    auto tween = engine::Tweens::MoveLocalX(content, to, PanelSlide::kSlideSeconds).SetEase(ease);
    // An empty function is not attached, because calling one would throw.
    if (done) tween.OnComplete(std::move(done));
}
}  // namespace

float PanelSlide::ScreenWidth() { return engine::UiSystem::ScreenSize().x; }

void PanelSlide::SlideIn(engine::RectTransform* content, std::function<void()> arrived) {
    SlideTo(content, ScreenWidth(), 0, engine::Ease::OutBack, std::move(arrived));
}

void PanelSlide::SlideOut(engine::RectTransform* content, std::function<void()> gone) {
    // Checked here too, because the position is read before SlideTo makes its own check.
    if (!content) return;
    SlideTo(content, content->LocalPosition().x, -ScreenWidth(), engine::Ease::InBack, std::move(gone));
}

void PanelSlide::ScaleIn(engine::RectTransform* content, std::function<void()> arrived) {
    if (!content) return;
    // Starts from nothing whatever the current scale; ScaleOut instead shrinks from the scale it
    // finds.
    content->SetLocalScale({0, 0});
    auto tween = engine::Tweens::Scale(content, 1.0f, kScaleSeconds).SetEase(engine::Ease::OutBack);
    if (arrived) tween.OnComplete(std::move(arrived));
}

void PanelSlide::ScaleOut(engine::RectTransform* content, std::function<void()> gone) {
    if (!content) return;
    auto tween = engine::Tweens::Scale(content, 0.0f, kScaleSeconds).SetEase(engine::Ease::InBack);
    if (gone) tween.OnComplete(std::move(gone));
}

engine::CanvasGroup* PanelSlide::TakeCanvasGroup(engine::CanvasGroup* given, const engine::GameObject& panel) {
    return given ? given : panel.GetComponent<engine::CanvasGroup>();
}

}  // namespace lobby
