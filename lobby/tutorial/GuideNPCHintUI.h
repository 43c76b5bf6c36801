#pragma once
// The tutorial's greeting (step 0): asks whether to play the tour. "Yes" ends the step (the tour
// goes on with the first stage card at once), "No" declines the tour; either closes the view
// with its hide animation and destroys it 0.5 s later. Only the first answer counts.
#include "engine/Component.h"

namespace engine {
class Animation;
}

namespace lobby {

class GuideNPCHintUI : public engine::Component {
public:
    static constexpr float kCloseSeconds = 0.5f;

    // Tap guard: cleared by the first accepted answer.
    bool onceClickJustWaitSolvtion = true;

    void Start() override;

    void OnClickYse();
    void OnClickNo();

private:
    // Takes the answer once; false for any later tap.
    bool TakeTap();
    void Close();
    engine::Animation* ViewAnimation() const;
};

}  // namespace lobby
