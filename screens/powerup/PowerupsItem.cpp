/*
 * Draws one power-up card: picks its picture by kind, shows the badge of its tier and imitates a
 * turn about the vertical axis. ApplyProperties finds the three widgets; after that FillContent
 * changes the face and SetYRotation only the width, so neither depends on the other.
 */
#include "screens/powerup/PowerupsItem.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/ui/PropertyReader.h"
#include "framework/panels/UT_Helper.h"
#include "screens/powerup/PowerSprites.h"
#include "screens/widgets/SpriteList.h"

namespace screens {

using data::ObjectType;

void PowerupsItem::ApplyProperties(const nlohmann::json& properties) {
    const engine::PropertyReader reader(properties, *this);
    if (engine::GameObject* node = reader.Node("uiImgCard")) uiImgCard = node->GetComponent<engine::Image>();
    if (engine::GameObject* node = reader.Node("uiObjRareFlag")) uiObjRareFlag = node;
    if (engine::GameObject* node = reader.Node("uiObjSuperFlag")) uiObjSuperFlag = node;
}

bool PowerupsItem::IsRare(ObjectType type) {
    return type == ObjectType::LightenOneCell || type == ObjectType::DoubleXp || type == ObjectType::NumberMore;
}

bool PowerupsItem::IsSuper(ObjectType type) {
    return type == ObjectType::LightenTwoCell || type == ObjectType::DirectBingo || type == ObjectType::DoublePayout;
}

void PowerupsItem::FillContent(ObjectType type, const PowerSprites* powerSprites) {
    const std::string name = framework::UT_Helper::GetPathOfPowerupsPaper(type);
    if (powerSprites && uiImgCard) {
        for (const std::string& sprite : powerSprites->allSprite)
            if (SpriteList::ShortName(sprite) == name) uiImgCard->SetSprite(sprite);
    }
    // A kind in neither tier, such as None, hides both badges, so a reused card keeps no badge
    // from its last kind.
    framework::UT_Helper::SetActive(uiObjRareFlag.Get(), IsRare(type));
    framework::UT_Helper::SetActive(uiObjSuperFlag.Get(), IsSuper(type));
}

void PowerupsItem::SetYRotation(float degrees) {
    yRotation_ = degrees;
    constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
    const engine::Vector2 scale = transform().LocalScale();
    // The width follows the cosine: 1 at 0 degrees, 0.5 at 60, 0 at 90 and 270, and 1 again at
    // 360. Only y keeps the scale it had.
    transform().SetLocalScale({std::cos(degrees * kRadiansPerDegree), scale.y});
}

}  // namespace screens
