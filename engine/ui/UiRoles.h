#pragma once
// What a component is to the UI kit (canvas, graphic, mask, ...), worked out once per component
// type and stored in each component when it is added to its object: the walks over the UI tree
// run every frame and read it without a look-up. A component whose roles include a bit can be
// static_cast to that class (Drawable excepted: it is a sibling base, use AsDrawable for it).
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class Drawable;

class UiRoles {
public:
    enum : uint32_t {
        kCanvas = 1u << 0,
        kCanvasGroup = 1u << 1,
        kMask = 1u << 2,
        kRectMask = 1u << 3,
        kSelectable = 1u << 4,
        kGraphic = 1u << 5,
        kDrawable = 1u << 6,
        kShadow = 1u << 7,
        kLayoutGroup = 1u << 8,
        kFitter = 1u << 9,
        kLayoutElement = 1u << 10,
    };
    static uint32_t Of(const Component& component) { return component.uiRoles_; }
    // Roles of a live, enabled component; 0 for a destroyed or disabled one.
    static uint32_t OfEnabled(const Component& component) {
        return component.IsDestroyed() || !component.Enabled() ? 0 : component.uiRoles_;
    }
    // The component as a Drawable (found when it was added), or null.
    static const Drawable* AsDrawable(const Component& component) {
        return static_cast<const Drawable*>(component.uiDrawable_);
    }
    // The roles of an object's live, enabled components together (kept by the object as its
    // components are added, enabled, disabled and destroyed).
    static uint32_t OfObject(const GameObject& go) { return go.Ui().enabledRoles; }
    // Works out the roles of the component's dynamic type (cached per type) and stores them in
    // the component; GameObject calls it when a component is added.
    static void Assign(Component& component);
};

}  // namespace engine
