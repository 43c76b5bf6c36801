#pragma once
// A pooled icon of a cell's item on its way into the cell. Layout property: "uiImageBody" (node
// path of its image).
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "framework/assets/ReusbleObject.h"

namespace core {
class Cell;
}

namespace screens {

class FlyingObject : public framework::ReusbleObject {
public:
    engine::Ref<engine::Image> uiImageBody;
    int Col = 0;
    int Row = 0;

    // Shows the item of the cell at its native size and takes the cell's column and row; with
    // no cell nothing changes.
    void Load(const core::Cell* cell);
    void OnSpawn() override {}
    void OnUnspawn() override {}
    void ApplyProperties(const nlohmann::json& properties) override;
};

}  // namespace screens
