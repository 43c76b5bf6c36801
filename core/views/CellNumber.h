#pragma once
// One cell of the 75-number board: its number, white while not called and in the colour of its
// column once lit. Pooled.
//
// Layout properties: "uiTextNumber", the node path of the number's text; "litPlate" (optional),
// a node shown behind the number while it is lit, so that every column colour reads on the
// board's dark cells.
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "framework/assets/ReusbleObject.h"

namespace core {

class CellNumber : public framework::ReusbleObject {
public:
    engine::Text* uiTextNumber = nullptr;
    engine::GameObject* litPlate = nullptr;
    int Col = 0;  // not used by the game
    int Row = 0;

    int Number() const { return _number; }
    void SetNumber(int value);
    bool Lighten() const { return _lighten; }
    void SetLighten(bool value);

    // The lit colour of a number's column: 1-15 red, 16-30 yellow, 31-45 green, 46-60 blue,
    // anything else magenta.
    static engine::Color ColumnColour(int number);

    void OnSpawn() override {}
    void OnUnspawn() override {}
    void ApplyProperties(const nlohmann::json& properties) override;

private:
    void Fresh();

    int _number = 0;
    bool _lighten = false;
};

}  // namespace core
