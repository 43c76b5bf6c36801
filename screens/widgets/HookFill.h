#pragma once
// The tick that marks the chosen card count on the bet screen: SetPos moves it and plays its
// pop (a quick fade-out and grow, then back to full size and alpha); a pop still running is
// stopped first, so the next one starts from the current scale and alpha.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace screens {

class HookFill : public engine::Component {
public:
    engine::Ref<engine::Image> selfIma;
    engine::Ref<engine::RectTransform> selfRtf;
    engine::Sequence seq;

    void SetPos(engine::Vector2 worldPos);

private:
    void SetAnim();
};

}  // namespace screens
