#pragma once
// Runs the layout of a subtree: first every content size fitter (parents first) sizes its own
// rectangle, then every layout group (parents first) places its children, so a group sized by
// its parent group lays out with its final size. The UI system runs it over every canvas each
// frame (groups whose inputs did not change are left alone); game code that reads positions
// right after changing a layout calls ForceRebuildLayoutImmediate, which lays out every group.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every active object of the loaded scenes.
    static void RebuildAll();
};

}  // namespace engine
