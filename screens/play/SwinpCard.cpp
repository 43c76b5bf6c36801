/*
 * Watches the pointer each frame and turns a long enough vertical swipe into a call to
 * ReceiveFromSwinp. Init has to come first: it stores the selector and lifts the lock unless there
 * is just one page.
 */
#include "screens/play/SwinpCard.h"

#include <cmath>

#include "engine/input/EventData.h"
#include "engine/input/Input.h"
#include "screens/play/SelectPageShow.h"

namespace screens {

void SwinpCard::Init(SelectPageShow* selector, int pages) {
    selectPageShow = selector;
    currGameMaxCards = pages;
    lockSwinp = pages == 1;
}

void SwinpCard::Update() {
    if (lockSwinp) return;
    if (engine::Input::PointerPressedThisFrame()) onClickDown = engine::Input::PointerPosition().y;
    if (!engine::Input::PointerReleasedThisFrame()) return;
    onClickUp = engine::Input::PointerPosition().y;
    if (std::fabs(onClickUp - onClickDown) < yOffect) return;
    // A press at y 300 and a release at 500 differ by 200, over the default 150, and pass 1.
    if (SelectPageShow* selector = selectPageShow.Get()) selector->ReceiveFromSwinp(onClickUp < onClickDown ? -1 : 1);
}

void SwinpCard::OnEndDrag(engine::PointerEventData& data) {
    if (!lockSwinp) endDragPos = data.position;
}

void SwinpCard::OnDrag(engine::PointerEventData& data) {
    if (!lockSwinp) startDragPos = data.position;
}

}  // namespace screens
