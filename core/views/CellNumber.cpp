/*
 * Draws one board number: both setters store their value and then call Fresh, which redraws the
 * text, its colour and the optional plate from the two stored fields.
 */
#include "core/views/CellNumber.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace core {

void CellNumber::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    if (p.Has("uiTextNumber"))
        if (engine::GameObject* node = p.Node("uiTextNumber")) uiTextNumber = node->GetComponent<engine::Text>();
    if (p.Has("litPlate")) litPlate = p.Node("litPlate");
}

engine::Color CellNumber::ColumnColour(int number) {
    // The bounds are inclusive, so 15 is red and 16 yellow; 0 or 76 falls through to the last
    // colour.
    if (number >= 1 && number <= 15) return {1.0f, 0.0f, 0.0f, 1.0f};
    if (number >= 16 && number <= 30) return {1.0f, 0.921569f, 0.0156863f, 1.0f};
    if (number >= 31 && number <= 45) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (number >= 46 && number <= 60) return {0.0f, 0.0f, 1.0f, 1.0f};
    return {1.0f, 0.0f, 1.0f, 1.0f};
}

void CellNumber::SetNumber(int value) {
    _number = value;
    Fresh();
}

void CellNumber::SetLighten(bool value) {
    _lighten = value;
    Fresh();
}

void CellNumber::Fresh() {
    // The plate is updated before the text test, so a cell without a text node still shows its lit
    // state.
    if (litPlate && litPlate->ActiveSelf() != _lighten) litPlate->SetActive(_lighten);
    if (!uiTextNumber) return;
    uiTextNumber->SetText(std::to_string(_number));
    uiTextNumber->SetColor(_lighten ? ColumnColour(_number) : engine::Color::White());
}

}  // namespace core
