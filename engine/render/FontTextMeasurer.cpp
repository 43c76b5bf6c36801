/*
 * Answers from the cache when the same text and parameters were measured before, and otherwise
 * runs a full layout and stores its size.
 */
#include "engine/render/FontTextMeasurer.h"

#include "engine/render/FontMetrics.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {
constexpr size_t kCacheLimit = 8192;
}

Vector2 FontTextMeasurer::Measure(std::string_view text, float fontSize, FontStyle style, float maxWidth,
                                  float lineSpacing) const {
    if (text.empty()) return {0, 0};
    using K = TextCacheKey;
    const K::View key{text, {K::Bits(fontSize), K::Bits(static_cast<int>(style)), K::Bits(maxWidth), K::Bits(lineSpacing)}};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    TextLayoutRequest request;
    request.text = std::string(text);
    request.fontSize = fontSize;
    request.style = style;
    // A width limit of zero or less means the text is not wrapped.
    request.box = {maxWidth > 0 ? maxWidth : 0.0f, 0.0f};
    request.wrap = maxWidth > 0;
    request.lineSpacing = lineSpacing;
    const Vector2 size = TextLayout::LayOut(request, FontMetrics()).size;
    // Emptied before the insert, so the new entry survives and the map stays within the limit.
    if (cache_.size() >= kCacheLimit) cache_.clear();
    cache_.emplace(K::Owned(key), size);
    return size;
}

}  // namespace engine
