/*
 * Runs both content slides and hands control back through an engine ref, so a slide that ends
 * after the panel is gone calls nothing. AfterBind runs before the slide-in.
 */
#include "lobby/meta/SlidingAwardPanel.h"

#include "engine/Object.h"
#include "lobby/meta/PanelSlide.h"

namespace lobby {

void SlidingAwardPanel::Start() {
    AfterBind();
    PanelSlide::SlideIn(uiTransContent, [self = engine::MakeRef(this)] {
        if (SlidingAwardPanel* live = self.Get()) live->OnSlideArrived();
    });
}

void SlidingAwardPanel::OnExitAnimDidStart() {
    PanelSlide::SlideOut(uiTransContent, [self = engine::MakeRef(this)] {
        if (SlidingAwardPanel* live = self.Get()) live->OnExitAnimDidFinish();
    });
}

}  // namespace lobby
