/*
 * Runs as a callback that Awake adds to the Input stage and turns the polled input of the frame
 * into handler calls. Key notices for the selected object go out first, then the pointer is
 * handled in the order move, press or drag, release, scroll. One PointerEventData, pointer_, lives
 * across frames and is handed to the pointer handlers by reference, so what a press records there
 * decides what later drags and the release do. Handlers may destroy objects or change the
 * selection, so objects are read again from their Ref after such calls.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/Time.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {
namespace {
Ref<EventSystem>& CurrentRef() {
    static Ref<EventSystem> current;
    return current;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
    return std::any_of(chain.begin(), chain.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}
}  // namespace

GameObject* BaseEventData::SelectedObject() const {
    return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr;
}

// When the remembered system is gone, this searches the current engine and stores the result. A
// failed search stores null, so the next call searches again.
EventSystem* EventSystem::Current() {
    if (EventSystem* es = CurrentRef().Get()) return es;
    Engine* engine = Engine::TryCurrent();
    EventSystem* found = engine ? engine->FindObjectOfType<EventSystem>() : nullptr;
    CurrentRef() = found;
    return found;
}

// The latest system to awake takes over as current. pointer_ is reused for every pointer notice,
// so its eventSystem is set once here, while selection and key data are built afresh.
void EventSystem::Awake() {
    CurrentRef() = this;
    pointer_.eventSystem = this;
    stageId_ = Engine::Current().AddStage(FrameStage::Input, [this] { Process(); }, this);
}

void EventSystem::OnDestroy() {
    // A system that is no longer the current one must leave its successor in place.
    if (CurrentRef().Get() == this || !CurrentRef()) CurrentRef().Reset();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // The nested request is dropped, not queued. The flag is cleared at the end even if a handler
    // throws, because Execute guards each handler call.
    if (selecting_) return;  // a select/deselect handler changing the selection again
    if (selected_.Get() == go) return;
    selecting_ = true;
    BaseEventData data;
    data.eventSystem = this;
    // During OnDeselect the old object still counts as selected; during OnSelect the new one does.
    if (GameObject* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

GameObject* EventSystem::RaycastAt(Vector2 p) const { return CanvasWalker::Raycast(p); }

void EventSystem::Process() {
    if (!IsActiveAndEnabled()) return;
    // This comes before the sendNavigation_ test, so a deactivated object loses the selection even
    // while input is frozen. It gets no OnDeselect, since Execute skips inactive objects.
    if (GameObject* sel = selected_.Get(); sel && !sel->ActiveInHierarchy()) SetSelectedGameObject(nullptr);
    if (!sendNavigation_) return;
    ProcessSelected();
    ProcessPointer();
}

void EventSystem::ProcessSelected() {
    GameObject* sel = selected_.Get();
    if (!sel) return;
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // A handler that marks the data as used keeps this frame's keys from becoming submit, cancel
    // or move notices.
    if (data.used || !selected_) return;
    sel = selected_.Get();
    for (const KeyPress& k : Input::KeysThisFrame()) {
        if (!sel) break;
        BaseEventData d;
        d.eventSystem = this;
        if (k.key == Key::Return) {
            ExecuteEvents::Execute<ISubmitHandler>(sel, [&](ISubmitHandler& h) { h.OnSubmit(d); });
        } else if (k.key == Key::Escape) {
            ExecuteEvents::Execute<ICancelHandler>(sel, [&](ICancelHandler& h) { h.OnCancel(d); });
        } else if (k.key == Key::Left || k.key == Key::Right || k.key == Key::Up || k.key == Key::Down) {
            AxisEventData a;
            a.eventSystem = this;
            a.moveDir = k.key == Key::Left    ? MoveDirection::Left
                        : k.key == Key::Right ? MoveDirection::Right
                        : k.key == Key::Up    ? MoveDirection::Up
                                              : MoveDirection::Down;
            a.moveVector = a.moveDir == MoveDirection::Left    ? Vector2{-1, 0}
                           : a.moveDir == MoveDirection::Right ? Vector2{1, 0}
                           : a.moveDir == MoveDirection::Up    ? Vector2{0, 1}
                                                               : Vector2{0, -1};
            ExecuteEvents::Execute<IMoveHandler>(sel, [&](IMoveHandler& h) { h.OnMove(a); });
        }
        // A key's handler may move the selection, and the next key of the same frame then goes to
        // the new object. With Right and Return in one frame, Return submits whatever Right
        // selected.
        sel = selected_.Get();
    }
}

void EventSystem::ProcessPointer() {
    const Vector2 position = Input::PointerPosition();
    // The first frame has no earlier position to compare with, so it reports no movement.
    pointer_.delta = hasLastPosition_ ? position - lastPosition_ : Vector2{};
    pointer_.position = position;
    lastPosition_ = position;
    hasLastPosition_ = true;
    // Cleared here and filled in only by ProcessScroll, so press and drag handlers see no wheel
    // movement.
    pointer_.scrollDelta = {};
    pointer_.used = false;

    // Raycast again only when the pointer moved or the tree under it changed.
    GameObject* hit = pointerRaycast_.Raycast(position);
    pointer_.currentRaycast = hit;

    // The edges last one frame and are missed when Process returns early. Comparing the held state
    // with pointerWasDown_ catches up afterwards: a button let go during a freeze still gets its
    // release on the first frame processed again.
    const bool pressed = Input::PointerPressedThisFrame() || (Input::PointerHeld() && !pointerWasDown_);
    const bool released = Input::PointerReleasedThisFrame() || (!Input::PointerHeld() && pointerWasDown_);
    ProcessMove(hit);
    if (pressed) {
        ProcessPress(hit);
        pointerWasDown_ = true;
    } else if (pointerWasDown_) {
        ProcessDrag();
    }
    // Not an else branch: a quick tap can press and release within one frame and needs both. A
    // release whose press was never processed is ignored.
    if (released && pointerWasDown_) {
        // A press handler may have changed the UI under the pointer.
        ProcessRelease(pressed ? RaycastAt(position) : hit);
        pointerWasDown_ = false;
    }
    ProcessScroll(pointer_.pointerEnter.Get());
}

// Enter/exit: every object of the old hovered chain that is not in the new one gets an exit,
// every object of the new chain that was not in the old one an enter.
void EventSystem::ProcessMove(GameObject* hit) {
    // A null hit with a non-empty hovered_ must go on: the hovered object may have been destroyed
    // while its ancestors still wait for their exits.
    if (hit == pointer_.pointerEnter.Get() && (hit || hovered_.empty())) return;
    FrameDemand::MarkDirty();  // the pointer came over another widget
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
    const std::vector<Ref<GameObject>> old = hovered_;
    hovered_ = chain;
    // Exits run leaf first and enters root first. Going from A/B to A/C, B gets an exit and C an
    // enter, while A, in both chains, gets neither.
    for (const auto& r : old) {
        GameObject* o = r.Get();
        if (!o || Contains(chain, o)) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    }
    // Set between the two loops, so exit handlers still see the object being left and enter
    // handlers the new one.
    pointer_.pointerEnter = hit;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o || Contains(old, o)) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    }
}

// This only clears the selection, never sets it. Pressing the selected object, or a child whose
// nearest select handler it is, keeps it selected.
void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(GameObject* hit) {
    pointer_.eligibleForClick = true;
    pointer_.delta = {};
    pointer_.dragging = false;
    // Reset before OnInitializePotentialDrag below, where a handler can turn the threshold off for
    // this one gesture.
    pointer_.useDragThreshold = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.pressRaycast = hit;

    // Must precede the down notice, or a selection made by a down handler could be cleared again.
    DeselectIfSelectionChanged(hit);

    GameObject* press =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = static_cast<float>(Time::UnscaledTime());
    if (press && press == pointer_.pointerPress.Get() && now - pointer_.clickTime < 0.3f) ++pointer_.clickCount;
    else pointer_.clickCount = 1;
    pointer_.clickTime = now;

    pointer_.pointerPress = press;
    pointer_.rawPointerPress = hit;
    // Looked up apart from the press target, so a button inside a draggable list can take the
    // press while the list stands by for the drag.
    pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = pointer_.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::ProcessDrag() {
    GameObject* drag = pointer_.pointerDrag.Get();
    const bool moving = pointer_.delta.x != 0 || pointer_.delta.y != 0;
    if (!drag || !moving) return;
    if (!pointer_.dragging) {
        // Measured from the press, so slow movement adds up over frames. With the default of 10, a
        // move of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and begins the drag.
        const float moved = Vector2::Distance(pointer_.position, pointer_.pressPosition);
        if (pointer_.useDragThreshold && moved < dragThreshold_) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
        // OnBeginDrag may have destroyed the dragged object. If not, OnDrag follows in the same
        // frame.
        drag = pointer_.pointerDrag.Get();
        if (!drag) return;
    }
    // The pressed object loses its press once another object drags.
    if (GameObject* press = pointer_.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        // Together with the cleared pointerPress this rules out a click at release. When the
        // pressed object is also the dragged one, its press stands.
        pointer_.eligibleForClick = false;
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::ProcessRelease(GameObject* hit) {
    // The up notice goes to the pressed object wherever the pointer is now; the click also needs
    // the release point to lead to that same object.
    if (GameObject* press = pointer_.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* press = pointer_.pointerPress.Get();
    if (press && press == clickHandler && pointer_.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    // Drop comes before end-drag, and both before the reset, so a drop handler can still read
    // pointerDrag.
    if (pointer_.dragging && pointer_.pointerDrag)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(pointer_); });
    if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    ResetPointerData();
}

void EventSystem::ResetPointerData() {
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
}

void EventSystem::ProcessScroll(GameObject* hovered) {
    const float notches = Input::ScrollDelta();
    if (notches == 0.0f || !hovered) return;
    // Two notches up at the default 40 units give (0, 80).
    pointer_.scrollDelta = {0.0f, notches * scrollUnitsPerNotch_};
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hovered, [&](IScrollHandler& h) { h.OnScroll(pointer_); });
}

}  // namespace engine
