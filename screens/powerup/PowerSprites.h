#pragma once
// The picture library of the power-up cards: one sprite per kind, found by the lower-case name
// of the kind ("exp", "doublepayout", ...; "none" for the blank card back).
#include <string>
#include <vector>

#include "engine/Component.h"

namespace screens {

class PowerSprites : public engine::Component {
public:
    std::vector<std::string> allSprite;  // sprite paths, set in the layout

    void ApplyProperties(const nlohmann::json& properties) override;
};

}  // namespace screens
