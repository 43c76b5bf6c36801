#pragma once
// Turns the card pages on a vertical swipe: a press and a release anywhere on the screen whose
// vertical distance is at least yOffect screen pixels move one page (up: the next page).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"

namespace screens {

class SelectPageShow;

class SwinpCard : public engine::Component, public engine::IEndDragHandler, public engine::IDragHandler {
public:
    engine::Ref<SelectPageShow> selectPageShow;
    int currGameMaxCards = 1;
    bool lockSwinp = true;
    float yOffect = 150.0f;
    float xOffect = 100.0f;
    float onClickDown = 0;
    float onClickUp = 0;
    engine::Vector2 startDragPos;
    engine::Vector2 endDragPos;

    void Init(SelectPageShow* selector, int pages);

    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Update() override;
};

}  // namespace screens
