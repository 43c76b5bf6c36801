#pragma once
// The UI kit's text measurer backed by the game's fonts: the same layout the renderer draws
// (TextLayout over FontMetrics), so what the UI sizes is what appears. Results are cached by
// (text, size, style, width, spacing) as raw values; the cache is emptied when it grows large.
#include "engine/render/TextCacheKey.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

class FontTextMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, float fontSize, FontStyle style, float maxWidth,
                    float lineSpacing) const override;

private:
    mutable TextCacheKey::Map<Vector2> cache_;
};

}  // namespace engine
