#pragma once
// 2D collider stand-ins: shapes that can be switched on and off (the component's enabled flag)
// and marked as triggers. There is no collision response; OverlapPoint tells whether a world
// point lies inside an enabled collider of an active object.
// Layout properties: {"isTrigger": false, "offset": [x, y]} (the shape's centre from the
// centre of the object's rectangle).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    void ApplyProperties(const nlohmann::json& properties) override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    // False when disabled or on an inactive object.
    bool OverlapPoint(Vector2 world) const;

protected:
    Collider2D() = default;
    // `local`: the point in the object's space, offset removed.
    virtual bool Contains(Vector2 local) const = 0;

private:
    bool isTrigger_ = false;
    Vector2 offset_{};
};

}  // namespace engine
