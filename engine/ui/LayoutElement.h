#pragma once
// Overrides the sizes a layout group reads for this object: any of min, preferred and flexible
// width/height that is >= 0 replaces what the object's own content (text, image, layout group)
// says; `ignoreLayout` takes the object out of its parent's layout altogether.
#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // Reads "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
    // "flexibleWidth", "flexibleHeight".
    void ApplyProperties(const nlohmann::json& properties) override;
};

}  // namespace engine
