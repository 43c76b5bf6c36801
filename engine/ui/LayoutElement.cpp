/*
 * Reads the layout overrides from JSON, offering each field's current value as the default; the
 * initial -1 means that a size is not overridden.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/PropertyReader.h"

namespace engine {

void LayoutElement::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    ignoreLayout = p.Bool("ignoreLayout", ignoreLayout);
    minWidth = p.Float("minWidth", minWidth);
    minHeight = p.Float("minHeight", minHeight);
    preferredWidth = p.Float("preferredWidth", preferredWidth);
    preferredHeight = p.Float("preferredHeight", preferredHeight);
    flexibleWidth = p.Float("flexibleWidth", flexibleWidth);
    flexibleHeight = p.Float("flexibleHeight", flexibleHeight);
}

}  // namespace engine
