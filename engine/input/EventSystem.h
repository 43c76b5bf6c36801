#pragma once
// Turns the pointer and keys of Input into UI notices, once per frame at FrameStage::Input:
//  - raycast: the topmost raycast target under the pointer (canvases by sorting order, then
//    hierarchy order; graphics below a canvas group that does not block raycasts are skipped);
//  - enter/exit to every object the pointer enters or leaves;
//  - down on press (to the first down handler up from the hit object, falling back to a click
//    handler), which also selects; up and then click on release, the click only when released
//    over the same click handler and no drag began;
//  - drag: the first drag handler up from the hit object gets initialize-potential-drag at the
//    press, begin-drag once the pointer has moved `dragThreshold` canvas units, drag on every
//    move and end-drag at release; drop goes to the drop handler under the pointer. When a drag
//    begins on another object than the pressed one, the pressed one gets up and no click;
//  - scroll (the wheel, `scrollUnitsPerNotch` canvas units a notch) to the hovered scroll handler;
//  - update-selected every frame, move (arrow keys), submit (Return) and cancel (Escape) to the
//    selected object.
// One event system is current at a time (the one installed last that still lives).
#include <vector>

#include "engine/Component.h"
#include "engine/input/EventData.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {

class EventSystem : public Component {
public:
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null: nothing selected).
    void SetSelectedGameObject(GameObject* go);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float units) { dragThreshold_ = units; }
    float ScrollUnitsPerNotch() const { return scrollUnitsPerNotch_; }
    void SetScrollUnitsPerNotch(float units) { scrollUnitsPerNotch_ = units; }
    // When false the pointer and keys are ignored (the game can freeze input).
    bool SendNavigationEvents() const { return sendNavigation_; }
    void SetSendNavigationEvents(bool v) { sendNavigation_ = v; }

    // Runs one frame of event processing (the Input stage calls it).
    void Process();

    // The object hit at a canvas point, or null.
    GameObject* RaycastAt(Vector2 canvasPoint) const;
    // The object the pointer is over (as of the last Process).
    GameObject* HoveredObject() const { return pointer_.pointerEnter.Get(); }
    bool IsPointerOverGameObject() const { return HoveredObject() != nullptr; }
    const PointerEventData& Pointer() const { return pointer_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ProcessPointer();
    void ProcessPress(GameObject* hit);
    void ProcessRelease(GameObject* hit);
    void ProcessMove(GameObject* hit);
    void ProcessDrag();
    void ProcessScroll(GameObject* hit);
    void ProcessSelected();
    void DeselectIfSelectionChanged(GameObject* hit);
    void ResetPointerData();

    CanvasWalker::RaycastMemo pointerRaycast_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<Ref<GameObject>> hovered_;  // the hit object and its ancestors, leaf first
    PointerEventData pointer_;
    bool pointerWasDown_ = false;
    Vector2 lastPosition_{};
    bool hasLastPosition_ = false;
    float dragThreshold_ = 10.0f;
    float scrollUnitsPerNotch_ = 40.0f;
    bool sendNavigation_ = true;
    uint64_t stageId_ = 0;
};

}  // namespace engine
