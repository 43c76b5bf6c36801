/*
 * Pointer gestures are played into the running engine here: each one writes state to Input and
 * then steps a frame, so press, movement and release fall in separate frames. Calls that take a
 * path lay out the canvases first, then resolve the node and read its centre, because positions
 * are only as fresh as the last layout. An engine must be current before a gesture starts.
 */
#include "engine/ui/UiTestDriver.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
void StepFrame() { Engine::Current().StepFrames(1); }

// Makes sure positions are current before reading them (layout runs at render time).
void RefreshLayout() { UiSystem::UpdateCanvases(); }
}  // namespace

GameObject* UiTestDriver::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    // The lookup gets a rooted path: "Canvas/Panel" becomes "/Canvas/Panel", while "/Canvas/Panel"
    // passes unchanged.
    std::string rooted = path.front() == '/' ? std::string(path) : "/" + std::string(path);
    GameObject* go = GameObject::FindInScenes(rooted);
    return go && go->ActiveInHierarchy() ? go : nullptr;
}

Vector2 UiTestDriver::CentreOf(const GameObject& node) {
    Vector2 corners[4];
    node.Rect().GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so (0, 0) and (100, 40) give (50, 20).
    return (corners[0] + corners[2]) * 0.5f;
}

bool UiTestDriver::IsTappable(std::string_view path) {
    RefreshLayout();
    GameObject* node = Find(path);
    if (!node) return false;
    GameObject* hit = CanvasWalker::Raycast(CentreOf(*node));
    return hit && (hit == node || hit->IsChildOf(node));
}

bool UiTestDriver::Tap(std::string_view path) {
    RefreshLayout();
    GameObject* node = Find(path);
    if (!node) return false;
    TapAt(CentreOf(*node));
    return true;
}

void UiTestDriver::TapAt(Vector2 point) {
    // Releasing first, with a frame of its own, ends any press left over from before, so the next
    // press begins at the new point.
    Input::SetPointerDown(false);
    Input::SetPointerPosition(point);
    StepFrame();
    Input::SetPointerDown(true);
    StepFrame();
    Input::SetPointerDown(false);
    StepFrame();
}

void UiTestDriver::Drag(Vector2 from, Vector2 to, int frames) {
    if (frames < 1) frames = 1;
    Input::SetPointerDown(false);
    Input::SetPointerPosition(from);
    StepFrame();
    Input::SetPointerDown(true);
    StepFrame();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last fraction exactly 1: four frames give 0.25, 0.5, 0.75 and
        // 1, so the release happens at `to`.
        Input::SetPointerPosition(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        StepFrame();
    }
    Input::SetPointerDown(false);
    StepFrame();
}

void UiTestDriver::ScrollAt(Vector2 point, float notches) {
    Input::SetPointerPosition(point);
    StepFrame();
    Input::AddScroll(notches);
    StepFrame();
}

}  // namespace engine
