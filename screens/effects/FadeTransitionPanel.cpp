/*
 * Runs a timed tween sequence on a black image and a caption, while a canvas group decides whether
 * the panel is visible and takes touches. Show restores the group and ends its sequence in ToNext;
 * Hide and AutoHide only switch the group off.
 */
#include "screens/effects/FadeTransitionPanel.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PropertyReader.h"

namespace screens {

void FadeTransitionPanel::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("uiImgBlack"))
        if (engine::GameObject* node = p.Node("uiImgBlack")) uiImgBlack = node->GetComponent<engine::Image>();
    if (p.Has("uiTextInfo"))
        if (engine::GameObject* node = p.Node("uiTextInfo")) uiTextInfo = node->GetComponent<engine::Text>();
}

// Looks the group up on first need and again while the reference is empty, so Show and Hide do not
// depend on Start having run.
engine::CanvasGroup* FadeTransitionPanel::Group() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void FadeTransitionPanel::Start() { Group(); }

void FadeTransitionPanel::Show() {
    if (engine::CanvasGroup* group = Group()) {
        // Touches are blocked from the first moment, while the black is still transparent.
        group->SetBlocksRaycasts(true);
        group->SetAlpha(1.0f);
    }
    engine::Image* black = uiImgBlack.Get();
    engine::Text* caption = uiTextInfo.Get();
    if (black) black->SetColor({0, 0, 0, 0});
    if (caption) caption->SetColor({1, 1, 1, 0});
    engine::Sequence sequence = engine::Tweens::NewSequence(this);
    if (black) sequence.Append(engine::Tweens::Fade(black, 1.0f, 1.3f).SetEase(engine::Ease::InOutCirc));
    else sequence.AppendInterval(1.3f);
    if (caption) {
        sequence.Append(engine::Tweens::Fade(caption, 1.0f, 0.4f).SetEase(engine::Ease::InCirc));
        sequence.AppendInterval(0.7f);
        sequence.Append(engine::Tweens::Fade(caption, 0.0f, 0.6f).SetEase(engine::Ease::OutCirc));
    } else {
        // Stands in for the caption's 0.4 + 0.7 + 0.6 s, so ToNext comes after 3.0 s with or
        // without a caption.
        sequence.AppendInterval(1.7f);
    }
    sequence.AppendCallback([this] { ToNext(); });
    sequence.Pause();
    sequence.Play();
}

void FadeTransitionPanel::Hide() {
    if (engine::CanvasGroup* group = Group()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

engine::Coroutine FadeTransitionPanel::AutoHide() {
    co_await engine::WaitForSeconds{1.8f};
    Hide();
}

}  // namespace screens
