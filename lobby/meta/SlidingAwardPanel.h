#pragma once
// What the award popups share: on their first frame the content node slides in from one screen
// width to the right (0.5 s, back-out); when the panel's closing animation starts it slides out
// to the left (0.5 s, back-in) and then finishes the exit. Each popup adds what happens when
// the slide has arrived.
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"

namespace lobby {

class SlidingAwardPanel : public framework::BasePanel {
public:
    engine::RectTransform* uiTransContent = nullptr;

    void OnExitAnimDidStart() override;

protected:
    void Start() override;
    virtual void Bind() = 0;
    virtual void AfterBind() {}
    virtual void OnSlideArrived() {}
};

}  // namespace lobby
