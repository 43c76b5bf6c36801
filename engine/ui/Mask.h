#pragma once
// Clips the object's children to its rectangle (the axis-aligned box of its corners, in canvas
// space). A Mask also draws its own graphic unless `showMaskGraphic` is false; a RectMask2D
// never draws anything itself. Points outside the clip cannot hit the clipped children.
#include "engine/FrameDemand.h"
#include "engine/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { FrameDemand::Set(showMaskGraphic_, value); }

    // Reads "showMaskGraphic".
    void ApplyProperties(const nlohmann::json& properties) override;

private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public Component {};

}  // namespace engine
