/*
 * Reads the list of sprite paths from the layout property allSprite into the component.
 */
#include "screens/powerup/PowerSprites.h"

#include "screens/widgets/SpriteList.h"

namespace screens {

void PowerSprites::ApplyProperties(const nlohmann::json& properties) {
    allSprite = SpriteList::Read(properties, "allSprite", *this);
}

}  // namespace screens
