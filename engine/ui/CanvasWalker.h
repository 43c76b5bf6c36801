#pragma once
// Walks the UI of every loaded scene in draw order: the sorting-root canvases (root canvases and
// nested canvases that override sorting) by ascending sorting order, ties in hierarchy order;
// within a canvas, depth first in hierarchy order, skipping inactive objects and disabled
// components. Canvas group alpha multiplies down the tree, masks clip their children, a pressed
// selectable scales its subtree and a non-interactable one draws it grey.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class GameObject;

class CanvasWalker {
public:
    // The sorting-root canvases, in draw order (first at the back). Worked out again only after
    // the tree changed (TreeChanges' structure generation); the list lasts until then.
    static const std::vector<Canvas*>& DrawOrder();
    // Appends the items of every canvas to `list` (which is not cleared first).
    static void AppendDrawItems(DrawList& list);
    // The object of the topmost raycast target at a canvas point, or null. Graphics below a
    // canvas group that does not block raycasts, or outside an enclosing mask, are not hit.
    static GameObject* Raycast(Vector2 canvasPoint);

    // A raycast kept from one call to the next: it is made again only when the point differs,
    // the tree changed (TreeChanges' structure generation), or a transform moved whose subtree
    // holds an object hit last time or a raycast target that now holds the point.
    class RaycastMemo {
    public:
        GameObject* Raycast(Vector2 canvasPoint);

    private:
        bool StillHolds(Vector2 point) const;

        bool valid_ = false;
        Vector2 point_{};
        uint64_t structure_ = 0;
        uint64_t movedEpoch_ = 0;
        std::vector<const GameObject*> hits_;  // every object hit last time, in drawing order
        GameObject* hit_ = nullptr;            // live while structure_ is current
    };
};

}  // namespace engine
