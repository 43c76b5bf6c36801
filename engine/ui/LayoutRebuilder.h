#pragma once
// Runs the layout of a subtree: first every content size fitter (parents first) sizes its own
// rectangle, then every layout group (parents first) places its children, so a group sized by
// its parent group lays out with its final size. The UI system runs it over the loaded scenes
// each frame (groups whose inputs did not change are left alone); game code that reads
// positions right after changing a layout calls ForceRebuildLayoutImmediate, which lays out
// every group. The layout components are tracked as they are enabled and disabled and kept in
// hierarchy order, so the frame's layout costs the layout components, not the whole tree.
namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every active object of the loaded scenes.
    static void RebuildAll();

    // A fitter or layout group was enabled (active and enabled) or disabled.
    static void Track(Component& layoutComponent);
    static void Untrack(Component& layoutComponent);
};

}  // namespace engine
