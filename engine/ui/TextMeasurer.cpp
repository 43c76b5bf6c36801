#include "engine/ui/TextMeasurer.h"

#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {
// The installed measurer, held per engine: a new engine measures approximately until its
// renderer installs one.
struct InstalledMeasurer {
    std::shared_ptr<const TextMeasurer> measurer;
};
std::shared_ptr<const TextMeasurer>& Installed() { return Engine::Local<InstalledMeasurer>().measurer; }

// Decodes one UTF-8 code point at `i` (advancing it); bad bytes count as one character.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return c;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra; ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

float Advance(uint32_t cp, float fontSize, FontStyle style) {
    if (cp >= 0x2E80) return fontSize;  // CJK and other wide scripts
    if (cp == ' ') return fontSize * 0.3f;
    return fontSize * (style == FontStyle::Bold ? 0.6f : 0.55f);
}
}  // namespace

const TextMeasurer& TextMeasurer::Current() {
    static const ApproximateTextMeasurer fallback;
    const auto& m = Installed();
    return m ? *m : fallback;
}

void TextMeasurer::Install(std::shared_ptr<const TextMeasurer> measurer) { Installed() = std::move(measurer); }

Vector2 ApproximateTextMeasurer::Measure(std::string_view text, float fontSize, FontStyle style, float maxWidth,
                                         float lineSpacing) const {
    if (text.empty()) return {0.0f, 0.0f};
    const float lineHeight = fontSize * 1.15f * lineSpacing;
    float widest = 0.0f;
    int lines = 1;
    float lineWidth = 0.0f;   // committed words on the current line
    float wordWidth = 0.0f;   // the word being read
    float spaceWidth = 0.0f;  // spaces between the committed words and the word
    auto breakLine = [&] {
        widest = std::max(widest, lineWidth);
        ++lines;
        lineWidth = 0.0f;
    };
    auto commitWord = [&] {
        if (maxWidth > 0 && lineWidth > 0 && lineWidth + spaceWidth + wordWidth > maxWidth) {
            breakLine();
            spaceWidth = 0.0f;
        }
        lineWidth += spaceWidth + wordWidth;
        wordWidth = spaceWidth = 0.0f;
    };
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            commitWord();
            breakLine();
            continue;
        }
        const float a = Advance(cp, fontSize, style);
        if (cp == ' ') {
            commitWord();
            spaceWidth += a;
            continue;
        }
        if (maxWidth > 0 && wordWidth + a > maxWidth && wordWidth > 0) {
            // A word longer than the line breaks inside.
            commitWord();
            breakLine();
        }
        wordWidth += a;
        if (cp >= 0x2E80) commitWord();  // wide scripts break between any two characters
    }
    commitWord();
    widest = std::max(widest, lineWidth);
    return {widest, lineHeight * static_cast<float>(lines)};
}

}  // namespace engine
