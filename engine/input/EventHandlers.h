#pragma once
// The notifications of the event system, one interface each. A component receives a notice by
// deriving from the interface; the event system calls every active, enabled component of the
// target object that implements it. Pointer, drag and scroll notices go to the first object up
// the hierarchy from the hit object that handles them (enter/exit go to each object that the
// pointer enters or leaves); selection, move, submit and cancel go to the selected object.
#include "engine/input/EventData.h"

namespace engine {

class EventHandler {
public:
    virtual ~EventHandler() = default;
};

class IPointerEnterHandler : public virtual EventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual EventHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual EventHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual EventHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual EventHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler : public virtual EventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual EventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual EventHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual EventHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler : public virtual EventHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual EventHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
};
class IUpdateSelectedHandler : public virtual EventHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class ISelectHandler : public virtual EventHandler {
public:
    virtual void OnSelect(BaseEventData& data) = 0;
};
class IDeselectHandler : public virtual EventHandler {
public:
    virtual void OnDeselect(BaseEventData& data) = 0;
};
class IMoveHandler : public virtual EventHandler {
public:
    virtual void OnMove(AxisEventData& data) = 0;
};
class ISubmitHandler : public virtual EventHandler {
public:
    virtual void OnSubmit(BaseEventData& data) = 0;
};
class ICancelHandler : public virtual EventHandler {
public:
    virtual void OnCancel(BaseEventData& data) = 0;
};

}  // namespace engine
