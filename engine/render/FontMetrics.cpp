/*
 * Measures with the real font when FontLibrary has one, and otherwise estimates from the pixel
 * size alone.
 */
#include "engine/render/FontMetrics.h"

#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {

float FontMetrics::Width(std::string_view utf8, FontStyle style, int pixelSize) const {
    if (utf8.empty()) return 0;
    TTF_Font* font = FontLibrary::Instance().Get(style, pixelSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) == 0) return static_cast<float>(w);
    // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts
    // once and is 12 wide at 20 pixels. A failed TTF_SizeUTF8 ends up here as well.
    size_t characters = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return static_cast<float>(characters) * pixelSize * 0.6f;
}

float FontMetrics::Height(FontStyle style, int pixelSize) const {
    TTF_Font* font = FontLibrary::Instance().Get(style, pixelSize);
    return font ? static_cast<float>(TTF_FontHeight(font)) : pixelSize * 1.17f;
}

float FontMetrics::LineSkip(FontStyle style, int pixelSize) const {
    TTF_Font* font = FontLibrary::Instance().Get(style, pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize * 1.17f;
}

}  // namespace engine
