#pragma once
// Something a canvas draws: the canvas walks its hierarchy in order and asks every active,
// enabled component that is a Drawable to append its items to the frame's draw list.
#include "engine/render/DrawList.h"

namespace engine {

struct DrawContext {
    float alpha = 1.0f;  // product of the enclosing canvas groups' alpha
    bool grey = false;   // drawn desaturated (inside a non-interactable button, for instance)
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void AppendDrawItems(DrawList& list, const DrawContext& context) const = 0;
};

}  // namespace engine
