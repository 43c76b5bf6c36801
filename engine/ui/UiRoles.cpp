/*
 * Works out a component's role bits once per dynamic type and copies them into each instance.
 * Compute does the slow series of casts the first time a type is seen, and Assign answers from the
 * cache afterwards.
 */
#include "engine/ui/UiRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {
// The casts also match base classes, so bits add up: a Toggle or Slider gets kSelectable and a
// Text gets kGraphic, with no entry of their own needed here.
uint32_t Compute(const Component& c) {
    uint32_t r = 0;
    if (dynamic_cast<const Canvas*>(&c)) r |= UiRoles::kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) r |= UiRoles::kCanvasGroup;
    if (dynamic_cast<const Mask*>(&c)) r |= UiRoles::kMask;
    if (dynamic_cast<const RectMask2D*>(&c)) r |= UiRoles::kRectMask;
    if (dynamic_cast<const Selectable*>(&c)) r |= UiRoles::kSelectable;
    if (dynamic_cast<const Graphic*>(&c)) r |= UiRoles::kGraphic;
    if (dynamic_cast<const Drawable*>(&c)) r |= UiRoles::kDrawable;
    if (dynamic_cast<const Shadow*>(&c)) r |= UiRoles::kShadow;
    if (dynamic_cast<const LayoutGroup*>(&c)) r |= UiRoles::kLayoutGroup;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) r |= UiRoles::kFitter;
    if (dynamic_cast<const LayoutElement*>(&c)) r |= UiRoles::kLayoutElement;
    return r;
}
}  // namespace

void UiRoles::Assign(Component& component) {
    // Keyed by the address of the dynamic type's type_info; a type seen under two addresses
    // only gets two entries.
    static std::unordered_map<const std::type_info*, uint32_t> cache;
    // Needs a fully built component: during construction typeid would name only the base class
    // built so far.
    const std::type_info* type = &typeid(component);
    auto it = cache.find(type);
    if (it == cache.end()) it = cache.emplace(type, Compute(component)).first;
    component.uiRoles_ = it->second;
    // Cast for each component, not cached by type, because the result is an address inside this
    // particular object.
    if (it->second & kDrawable) component.uiDrawable_ = dynamic_cast<const Drawable*>(&component);
}

}  // namespace engine
