/*
 * Gives every handler interface of the event system an empty implementation in one component
 * class, so a subclass overrides just the notices it reacts to.
 */
#pragma once
// A component that receives all seventeen notices of the event system, each through a virtual
// operation that does nothing here. Derive from it to react to any of them on one object.
#include "engine/Component.h"
#include "engine/input/EventHandlers.h"

namespace engine {

// A cast to any of these interfaces succeeds on a subclass, including for notices it leaves empty.
// A component that should count as a handler for only a few notices can list those interfaces
// itself, as Dropdown does with click, submit and cancel.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    // Overrides must keep the parameter type of the notice: pointer, drag, drop and scroll notices
    // take PointerEventData, OnMove takes AxisEventData, and the remaining selection, submit and
    // cancel notices take BaseEventData.
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnDrop(PointerEventData&) override {}
    void OnScroll(PointerEventData&) override {}
    void OnUpdateSelected(BaseEventData&) override {}
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData&) override {}
    void OnMove(AxisEventData&) override {}
    void OnSubmit(BaseEventData&) override {}
    void OnCancel(BaseEventData&) override {}
};

}  // namespace engine
