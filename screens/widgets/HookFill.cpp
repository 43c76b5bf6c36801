/*
 * Moves the tick to a world position and restarts its pop. The image and rectangle are looked up
 * on first use, and without an image only the scale is animated.
 */
#include "screens/widgets/HookFill.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

namespace screens {

void HookFill::SetPos(engine::Vector2 worldPos) {
    if (!selfIma) selfIma = gameObject()->GetComponent<engine::Image>();
    if (!selfRtf) selfRtf = &transform();
    selfRtf->SetPosition(worldPos);
    SetAnim();
}

void HookFill::SetAnim() {
    seq.Kill();
    seq = engine::Tweens::NewSequence(this);
    engine::RectTransform* rect = selfRtf.Get();
    if (engine::Image* image = selfIma.Get()) {
        // The joined tweens start together with this one. The short ones last 0.02 s, the later
        // fade 0.4 s and the later scale 0.7 s, so alpha and size both settle at 1.
        seq.Append(engine::Tweens::Fade(image, 0.0f, 0.02f));
        seq.Join(engine::Tweens::Scale(rect, 1.6f, 0.02f));
        seq.Join(engine::Tweens::Scale(rect, 1.0f, 0.7f).SetEase(engine::Ease::InOutQuart));
        seq.Join(engine::Tweens::Fade(image, 1.0f, 0.4f));
    } else {
        seq.Append(engine::Tweens::Scale(rect, 1.6f, 0.02f));
        seq.Join(engine::Tweens::Scale(rect, 1.0f, 0.7f).SetEase(engine::Ease::InOutQuart));
    }
}

}  // namespace screens
