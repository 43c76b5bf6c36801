#pragma once
// Lays a run of text out in a box: paragraphs split at line feeds, words wrapped at the box
// width (a word longer than a line is broken between characters), best fit (the largest size
// not above the asked one at which everything fits), vertical truncation (lines that do not fit
// are dropped, the first is always kept), line spacing and the nine alignments. The measuring
// of runs is left to a TextMetrics, so the same layout serves the renderer and the UI kit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view utf8, FontStyle style, int pixelSize) const = 0;
    virtual float Height(FontStyle style, int pixelSize) const = 0;    // one line's box
    virtual float LineSkip(FontStyle style, int pixelSize) const = 0;  // baseline to baseline
};

struct TextLayoutRequest {
    std::string text;
    float fontSize = 24;
    FontStyle style = FontStyle::Normal;
    Vector2 box{0, 0};  // width and height in canvas units
    bool wrap = true;
    bool truncate = false;
    bool bestFit = false;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

struct TextLayoutLine {
    std::string text;
    float width = 0;
    Vector2 topLeft;  // relative to the box's bottom-left corner, y up
};

struct TextLayoutResult {
    int pixelSize = 0;  // the size used (after best fit)
    float lineHeight = 0;
    float fontHeight = 0;
    Vector2 size;       // of the whole block
    std::vector<TextLayoutLine> lines;
};

class TextLayout {
public:
    static constexpr int kMinBestFitSize = 2;
    static TextLayoutResult LayOut(const TextLayoutRequest& request, const TextMetrics& metrics);
};

}  // namespace engine
