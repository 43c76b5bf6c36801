/*
 * Fits an object's own rectangle to the minimum or preferred size that LayoutUtility measures for
 * it, and is tracked by the layout rebuilder from OnEnable until OnDisable.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

// The UI system lays out the tracked ones each frame.
void ContentSizeFitter::OnEnable() { LayoutRebuilder::Track(*this); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Untrack(*this); }

void ContentSizeFitter::SetLayout() {
    RectTransform& rt = transform();
    // Starting from the current size means an unconstrained axis is written back unchanged when
    // only the other one is fitted.
    Vector2 size = rt.Size();
    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float value = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                     : LayoutUtility::GetPreferredSize(rt, axis);
        (axis == 0 ? size.x : size.y) = value;
        changed = true;
    }
    // The single write comes after both measurements, so the height is measured while the
    // rectangle still has its earlier width. With both axes unconstrained nothing is written.
    if (changed) rt.SetSize(size);
}

void ContentSizeFitter::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    const std::initializer_list<std::pair<const char*, FitMode>> modes = {
        {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}};
    horizontalFit = p.Enum("horizontalFit", horizontalFit, modes);
    verticalFit = p.Enum("verticalFit", verticalFit, modes);
}

}  // namespace engine
