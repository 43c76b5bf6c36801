#pragma once
// Sizes its own rectangle to its content: per axis unconstrained (left alone), the min size or
// the preferred size of the object (its layout group, text or image). Typical use: the content
// of a scroll view growing with its vertical layout group.
#include "engine/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the rectangle's size now.
    void SetLayout();

    // Reads "horizontalFit" and "verticalFit".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
