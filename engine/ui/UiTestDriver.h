#pragma once
// Test tooling: drives the UI the way a player would, through Input and the event system,
// stepping the current engine frame by frame. A tap goes wherever the pointer lands: when
// something covers the node, the covering object gets it (as it would for a player).
// Paths are slash paths from a scene root ("Canvas/Panel/PlayBtn"); a leading "/" is allowed.
#include <string_view>

#include "engine/Math.h"

namespace engine {

class GameObject;

class UiTestDriver {
public:
    // The active object at the path, or null.
    static GameObject* Find(std::string_view path);
    // The canvas point at the centre of the node's rectangle.
    static Vector2 CentreOf(const GameObject& node);
    // True when a tap at the node's centre would reach the node or one of its children.
    static bool IsTappable(std::string_view path);
    // Moves the pointer to the node's centre, steps a frame, presses, steps, releases, steps.
    // Returns false (and taps nothing) when no active node has that path; true otherwise, even
    // when the tap landed on something covering the node (see IsTappable).
    static bool Tap(std::string_view path);
    // The same at a canvas point.
    static void TapAt(Vector2 canvasPoint);
    // Presses at `from`, moves to `to` over `frames` frames, releases (a swipe or a drag).
    static void Drag(Vector2 from, Vector2 to, int frames = 6);
    // Scrolls the wheel by `notches` over a canvas point.
    static void ScrollAt(Vector2 canvasPoint, float notches);
};

}  // namespace engine
