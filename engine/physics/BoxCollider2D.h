#pragma once
// A box collider; "size": [w, h] in layouts (default: the object's rectangle).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    void ApplyProperties(const nlohmann::json& properties) override;
    // The box's size; the object's rectangle size unless set.
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; hasSize_ = true; }

protected:
    bool Contains(Vector2 local) const override;

private:
    Vector2 size_{};
    bool hasSize_ = false;
};

}  // namespace engine
