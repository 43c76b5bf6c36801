#pragma once
// How big a run of text is. The renderer installs a measurer that knows its fonts; until then
// (headless tests) an approximate one is used: every character advances a fixed fraction of the
// font size (wider for bold and for CJK), lines are fontSize x 1.15 x lineSpacing high, and
// wrapping breaks at spaces (or anywhere inside a word longer than the line).
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // The size of `text` at `fontSize`; `maxWidth` > 0 wraps lines at that width, otherwise
    // only explicit line breaks start a new line.
    virtual Vector2 Measure(std::string_view text, float fontSize, FontStyle style, float maxWidth,
                            float lineSpacing) const = 0;

    // The measurer in use (never null) and its replacement (null restores the approximate one).
    static const TextMeasurer& Current();
    static void Install(std::shared_ptr<const TextMeasurer> measurer);
};

class ApproximateTextMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, float fontSize, FontStyle style, float maxWidth,
                    float lineSpacing) const override;
};

}  // namespace engine
