#pragma once
// The dark backdrop of a tutorial step with a hole where the highlight frame is. It sits on a
// full-screen node beside the frame (its sibling "HollowOutTf") and lays its four dark children
// ("Top", "Bottom", "Left", "Right") around the frame after every frame's moves, clamped to its
// own rectangle, so the hole travels and grows with the frame. The children take the taps that
// land on them (they hold raycast targets and no handler), so only the frame can be tapped.
#include "engine/Component.h"

namespace engine {
class RectTransform;
}

namespace lobby {

class GuideBackdrop : public engine::Component {
public:
    // Its LateUpdate follows the frame it surrounds, which moves only when frames run.
    GuideBackdrop() { AsksForItsFrames(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Place(engine::RectTransform* piece, float x0, float y0, float x1, float y1) const;
    engine::RectTransform* frame_ = nullptr;
    engine::RectTransform* pieces_[4] = {};
};

}  // namespace lobby
