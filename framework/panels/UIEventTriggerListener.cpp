/*
 * Every event handler hands its own callback list to Raise, which invokes it with the object this
 * listener sits on. Callers obtain the listener through GetListener and add callbacks to its
 * public lists.
 */
#include "framework/panels/UIEventTriggerListener.h"

namespace framework {

// Repeated calls for one object return the same listener, so callbacks from different callers
// gather on the same lists. A null object gives null, which callers must check before touching a
// list.
UIEventTriggerListener* UIEventTriggerListener::GetListener(engine::GameObject* go) {
    return go ? go->GetOrAddComponent<UIEventTriggerListener>() : nullptr;
}

// With two callbacks on onPointerClick, one click runs both, each receiving the same object; an
// empty list ends the event here.
void UIEventTriggerListener::Raise(UIDelegateList& list) {
    if (!list.IsEmpty()) list.Invoke(gameObject());
}

void UIEventTriggerListener::OnPointerEnter(engine::PointerEventData&) { Raise(onPointerEnter); }
void UIEventTriggerListener::OnPointerExit(engine::PointerEventData&) { Raise(onPointerExit); }
void UIEventTriggerListener::OnPointerDown(engine::PointerEventData&) { Raise(onPointerDown); }
void UIEventTriggerListener::OnPointerUp(engine::PointerEventData&) { Raise(onPointerUp); }
void UIEventTriggerListener::OnPointerClick(engine::PointerEventData&) { Raise(onPointerClick); }
void UIEventTriggerListener::OnInitializePotentialDrag(engine::PointerEventData&) { Raise(onInitializePotentialDrag); }
void UIEventTriggerListener::OnBeginDrag(engine::PointerEventData&) { Raise(onBeginDrag); }
void UIEventTriggerListener::OnDrag(engine::PointerEventData&) { Raise(onDrag); }
void UIEventTriggerListener::OnEndDrag(engine::PointerEventData&) { Raise(onEndDrag); }
void UIEventTriggerListener::OnDrop(engine::PointerEventData&) { Raise(onDrop); }
void UIEventTriggerListener::OnScroll(engine::PointerEventData&) { Raise(onScroll); }
// Selection, submit and cancel events carry BaseEventData and moves carry AxisEventData; the
// parameter types must match the handler interfaces for these to override them.
void UIEventTriggerListener::OnUpdateSelected(engine::BaseEventData&) { Raise(onUpdateSelected); }
void UIEventTriggerListener::OnSelect(engine::BaseEventData&) { Raise(onSelect); }
void UIEventTriggerListener::OnDeselect(engine::BaseEventData&) { Raise(onDeselect); }
void UIEventTriggerListener::OnMove(engine::AxisEventData&) { Raise(onMove); }
void UIEventTriggerListener::OnSubmit(engine::BaseEventData&) { Raise(onSubmit); }
void UIEventTriggerListener::OnCancel(engine::BaseEventData&) { Raise(onCancel); }

}  // namespace framework
