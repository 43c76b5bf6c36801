#pragma once
// Text metrics from the game's fonts (FontLibrary) at whole pixel sizes. Without a font file it
// falls back to fixed advances so that layout still works (nothing will be drawn then anyway).
#include "engine/render/TextLayout.h"

namespace engine {

class FontMetrics final : public TextMetrics {
public:
    float Width(std::string_view utf8, FontStyle style, int pixelSize) const override;
    float Height(FontStyle style, int pixelSize) const override;
    float LineSkip(FontStyle style, int pixelSize) const override;
};

}  // namespace engine
