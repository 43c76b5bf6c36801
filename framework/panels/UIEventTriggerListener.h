#pragma once
// Turns the event system's seventeen pointer, drag, selection and navigation notices of one
// widget into plain callbacks that receive the widget's object (the event data is not passed
// on). Each field is an ordered multicast list: callbacks run in the order added; removing takes
// out the last occurrence; a callback bound to a destroyed object is skipped.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/input/EventHandlers.h"

namespace framework {

class UIEventTriggerListener : public engine::Component,
                                public engine::IPointerEnterHandler,
                                public engine::IPointerExitHandler,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerClickHandler,
                                public engine::IInitializePotentialDragHandler,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler,
                                public engine::IDropHandler,
                                public engine::IScrollHandler,
                                public engine::IUpdateSelectedHandler,
                                public engine::ISelectHandler,
                                public engine::IDeselectHandler,
                                public engine::IMoveHandler,
                                public engine::ISubmitHandler,
                                public engine::ICancelHandler {
public:
    using UIDelegate = engine::Delegate<void(engine::GameObject*)>;
    using UIDelegateList = engine::MulticastDelegate<void(engine::GameObject*)>;

    // The listener on go, added when there is none.
    static UIEventTriggerListener* GetListener(engine::GameObject* go);

    UIDelegateList onPointerEnter;
    UIDelegateList onPointerExit;
    UIDelegateList onPointerDown;
    UIDelegateList onPointerUp;
    UIDelegateList onPointerClick;
    UIDelegateList onInitializePotentialDrag;
    UIDelegateList onBeginDrag;
    UIDelegateList onDrag;
    UIDelegateList onEndDrag;
    UIDelegateList onDrop;
    UIDelegateList onScroll;
    UIDelegateList onUpdateSelected;
    UIDelegateList onSelect;
    UIDelegateList onDeselect;
    UIDelegateList onMove;
    UIDelegateList onSubmit;
    UIDelegateList onCancel;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrop(engine::PointerEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;
    void OnUpdateSelected(engine::BaseEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;
    void OnMove(engine::AxisEventData& data) override;
    void OnSubmit(engine::BaseEventData& data) override;
    void OnCancel(engine::BaseEventData& data) override;

private:
    void Raise(UIDelegateList& list);
};

}  // namespace framework
