/*
 * Finds the icon's image from a layout property, and on each Load gives it the sprite of a cell's
 * item and remembers where that cell lies.
 */
#include "screens/widgets/FlyingObject.h"

#include <nlohmann/json.hpp>

#include "core/cards/Cell.h"
#include "data/ObjectType.h"
#include "framework/panels/UT_Helper.h"

namespace screens {

void FlyingObject::ApplyProperties(const nlohmann::json& properties) {
    auto it = properties.find("uiImageBody");
    if (it == properties.end() || !it->is_string()) return;
    const std::string path = it->get<std::string>();
    // A path of "." means the image sits on this object itself; other paths are searched below it.
    engine::GameObject* node = path == "." ? gameObject() : gameObject()->Find(path);
    if (node) uiImageBody = node->GetComponent<engine::Image>();
}

void FlyingObject::Load(const core::Cell* cell) {
    if (!cell) return;
    framework::UT_Helper::ChangeSpriteOfImage(uiImageBody.Get(), framework::UT_Helper::GetPathOfObject(cell->ObjType), true);
    Col = cell->Col;
    Row = cell->Row;
}

}  // namespace screens
