/*
 * Reads a mask's one setting, keeping the current value when the key is missing or unusable.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/PropertyReader.h"

namespace engine {

void Mask::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    showMaskGraphic_ = p.Bool("showMaskGraphic", showMaskGraphic_);
}

}  // namespace engine
