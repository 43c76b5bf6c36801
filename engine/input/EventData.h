#pragma once
// What the event system hands to a notification handler. BaseEventData goes with selection and
// submit/cancel notices, PointerEventData with pointer, drag and scroll notices, AxisEventData
// with navigation moves. The event system owns the data; handlers read it during the call and
// may set `used` to tell later handlers of the same notice that it has been dealt with.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class EventSystem;

struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
    GameObject* SelectedObject() const;
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector{};
};

struct PointerEventData : BaseEventData {
    Vector2 position{};        // canvas units, y upwards
    Vector2 delta{};           // movement since the last frame
    Vector2 pressPosition{};   // where the pointer went down
    Vector2 scrollDelta{};     // wheel movement in canvas units; positive y: wheel turned up
    float clickTime = 0.0f;    // unscaled time of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;      // the object the pointer is over (hit object)
    Ref<GameObject> pointerPress;      // the object that took the press (a click target)
    Ref<GameObject> rawPointerPress;   // the hit object at the press, handler or not
    Ref<GameObject> pointerDrag;       // the object receiving drag notices
    Ref<GameObject> currentRaycast;    // the hit object of this frame's raycast
    Ref<GameObject> pressRaycast;      // the hit object at the press
};

}  // namespace engine
