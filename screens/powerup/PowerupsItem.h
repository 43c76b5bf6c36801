#pragma once
// One power-up card of the draw panel: its picture and the rare and super badges of its kind.
// A card turns about its vertical axis (SetYRotation), drawn as a horizontal squeeze, so a flip
// shows the card edge-on at 90 and 270 degrees.
#include "data/ObjectType.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace screens {

class PowerSprites;

class PowerupsItem : public engine::Component {
public:
    static constexpr int _paperNumPerBag = 3;

    engine::Ref<engine::Image> uiImgCard;
    engine::Ref<engine::GameObject> uiObjRareFlag;
    engine::Ref<engine::GameObject> uiObjSuperFlag;

    // Shows the kind's picture (the last sprite of the library named after it; the picture
    // stays when none is) and its tier badge.
    void FillContent(data::ObjectType type, const PowerSprites* powerSprites);

    float YRotation() const { return yRotation_; }
    void SetYRotation(float degrees);

    // The tiers of the power-up kinds.
    static bool IsRare(data::ObjectType type);
    static bool IsSuper(data::ObjectType type);

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    float yRotation_ = 0.0f;
};

}  // namespace screens
