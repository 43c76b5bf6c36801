/*
 * Measures one rectangle along one axis. MeasureOf asks the object's LayoutElement first and takes
 * its value when it is zero or more; otherwise ContentValue gives the largest answer among the
 * object's layout groups and graphics. Both helpers test the object's combined roles first, so an
 * object without the wanted kind of component is answered without a scan of its list.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {
enum class LayoutMeasure { Min, Preferred, Flexible };

// The first match in component order decides; a second LayoutElement on the same object is not
// read.
const LayoutElement* ElementOf(const GameObject& go) {
    if (!(UiRoles::OfObject(go) & UiRoles::kLayoutElement)) return nullptr;
    for (const auto& c : go.Components())
        if (UiRoles::OfEnabled(*c) & UiRoles::kLayoutElement) return static_cast<const LayoutElement*>(c.get());
    return nullptr;
}

// A negative result means the element leaves this value unset, and MeasureOf then falls back to
// the content.
float Override(const LayoutElement& e, LayoutMeasure m, int axis) {
    switch (m) {
        case LayoutMeasure::Min: return axis == 0 ? e.minWidth : e.minHeight;
        case LayoutMeasure::Preferred: return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case LayoutMeasure::Flexible: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

// The largest value the object's content gives.
float ContentValue(const GameObject& go, LayoutMeasure m, int axis) {
    // Starting from 0 means that negative content values never get through.
    float value = 0.0f;
    if (!(UiRoles::OfObject(go) & (UiRoles::kLayoutGroup | UiRoles::kGraphic))) return value;
    for (const auto& c : go.Components()) {
        const uint32_t roles = UiRoles::OfEnabled(*c);
        if (roles & UiRoles::kLayoutGroup) {
            const auto* group = static_cast<const LayoutGroup*>(c.get());
            value = std::max(value, m == LayoutMeasure::Min         ? group->MinSize(axis)
                                    : m == LayoutMeasure::Preferred ? group->PreferredSize(axis)
                                                              : group->FlexibleSize(axis));
        } else if ((roles & UiRoles::kGraphic) && m == LayoutMeasure::Preferred) {
            // A graphic counts only towards the preferred size; it adds nothing to the min or
            // flexible size.
            const auto* graphic = static_cast<const Graphic*>(c.get());
            value = std::max(value, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
        }
    }
    return value;
}

float MeasureOf(const RectTransform& rect, LayoutMeasure m, int axis) {
    // The rectangle must belong to an object here. TakesPart does check for that, so it can be
    // asked first.
    const GameObject& go = *rect.gameObject();
    // Zero is a real override: a preferredWidth of 0 gives 0 even when the text inside would want
    // 120.
    if (const LayoutElement* e = ElementOf(go); e && Override(*e, m, axis) >= 0) return Override(*e, m, axis);
    return ContentValue(go, m, axis);
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return MeasureOf(rect, LayoutMeasure::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // A min of 80 with a preferred value of 50 gives 80, even when a LayoutElement set the 50.
    return std::max(GetMinSize(rect, axis), MeasureOf(rect, LayoutMeasure::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return MeasureOf(rect, LayoutMeasure::Flexible, axis);
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
    const GameObject* go = rect.gameObject();
    if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) return false;
    const LayoutElement* e = ElementOf(*go);
    return !(e && e->ignoreLayout);
}

}  // namespace engine
