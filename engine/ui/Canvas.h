#pragma once
// A drawing surface for the UI below it. A canvas with no enabled canvas above it is a root
// canvas; a nested canvas draws inline with its parent canvas unless it overrides sorting, in
// which case it draws as a canvas of its own at its sorting order. Root (and overriding)
// canvases are drawn by ascending sorting order, then in hierarchy order; the last drawn is on
// top and gets the pointer first. A root canvas at a scene root spans the whole screen in canvas
// units: its CanvasScaler sizes it, or without one it is the screen size (UiSystem).
#include <vector>

#include "engine/FrameDemand.h"
#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);

    bool IsRootCanvas() const;
    // The root canvas of this canvas' tree (itself when it is a root).
    Canvas* RootCanvas() const;
    // True when this canvas draws as a batch of its own (a root, or nested with override).
    bool IsSortingRoot() const;
    // The sorting order the canvas actually draws at (inherited from its sorting root).
    int EffectiveSortingOrder() const;

    // Reads "sortingOrder" and "overrideSorting".
    void ApplyProperties(const nlohmann::json& properties) override;

    // Every canvas of the running engine that is enabled and active in the hierarchy, in no
    // particular order (the draw order is CanvasWalker::DrawOrder).
    static const std::vector<Canvas*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
