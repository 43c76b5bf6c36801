/*
 * Turns a text request into positioned lines. The size is settled first, by a search when best fit
 * is on; the text is then split, wrapped and measured into a block, cut to the box height if
 * asked, and finally aligned. The search builds the same kind of block for each size it tries, so
 * its verdict matches the final layout. Every width and height comes from the caller's metrics,
 * and no state survives a call.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kSlack = 0.5f;  // measuring noise allowed when checking what fits

// Returns at least one entry: empty text gives one empty line, and a trailing line feed gives an
// empty last line. A carriage return before the line feed is dropped, so both line-ending styles
// lay out alike.
std::vector<std::string> SplitParagraphs(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Words are separated by the space character alone, and runs of spaces vanish. Wrapped text
// therefore loses leading and doubled spaces, while unwrapped paragraphs keep them.
std::vector<std::string> SplitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && paragraph[i] == ' ') ++i;
        const size_t start = i;
        while (i < paragraph.size() && paragraph[i] != ' ') ++i;
        if (i > start) words.push_back(paragraph.substr(start, i - start));
    }
    return words;
}

// Skips the UTF-8 continuation bytes (binary 10xxxxxx), so a cut never falls inside a character: a
// two-byte character at i gives i + 2.
size_t NextCodePoint(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Binds one style and size to the metrics. It holds a reference, so it must not outlive them.
struct Measure {
    const TextMetrics& metrics;
    FontStyle style;
    int size;
    float Of(std::string_view s) const { return metrics.Width(s, style, size); }
};

// Cuts a word wider than the line into pieces that fit (at least one character each).
std::vector<std::string> BreakWord(const std::string& word, float maxWidth, const Measure& measure) {
    std::vector<std::string> pieces;
    std::string piece;
    for (size_t i = 0; i < word.size();) {
        const size_t next = NextCodePoint(word, i);
        const std::string candidate = piece + word.substr(i, next - i);
        // The test for an empty piece guarantees progress: a character wider than the whole line
        // still gets a piece of its own.
        if (!piece.empty() && measure.Of(candidate) > maxWidth + kSlack) {
            pieces.push_back(piece);
            piece = word.substr(i, next - i);
        } else {
            piece = candidate;
        }
        i = next;
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Greedy wrapping: as many words on a line as fit.
void WrapParagraph(const std::string& paragraph, float maxWidth, const Measure& measure, std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& word : SplitWords(paragraph)) {
        std::vector<std::string> pieces{word};
        // The last piece of a broken word stays in `line`, so the next word can continue on the
        // same line.
        if (measure.Of(word) > maxWidth + kSlack) pieces = BreakWord(word, maxWidth, measure);
        for (const std::string& piece : pieces) {
            const std::string candidate = line.empty() ? piece : line + " " + piece;
            if (!line.empty() && measure.Of(candidate) > maxWidth + kSlack) {
                lines.push_back(line);
                line = piece;
            } else {
                line = candidate;
            }
        }
    }
    // Pushed even when empty, so a blank paragraph keeps its line in the block.
    lines.push_back(line);
}

struct Block {
    std::vector<std::string> lines;
    std::vector<float> widths;
    float width = 0;
    float height = 0;
    float lineHeight = 0;
    float fontHeight = 0;
};

// Lays the whole text out at one size, without looking at the box height. Without wrapping, or
// with no box width, each paragraph is one line however wide.
Block BuildBlock(const TextLayoutRequest& request, const TextMetrics& metrics, int size) {
    const Measure measure{metrics, request.style, size};
    Block block;
    for (const std::string& paragraph : SplitParagraphs(request.text)) {
        if (request.wrap && request.box.x > 0) WrapParagraph(paragraph, request.box.x, measure, block.lines);
        else block.lines.push_back(paragraph);
    }
    block.fontHeight = metrics.Height(request.style, size);
    block.lineHeight = metrics.LineSkip(request.style, size) * request.lineSpacing;
    for (const std::string& line : block.lines) {
        block.widths.push_back(measure.Of(line));
        block.width = std::max(block.width, block.widths.back());
    }
    // The last line counts with its font height, not its line skip: font height 20, line height 24
    // and 3 lines give 20 + 48 = 68. There is at least one line here, so the subtraction cannot
    // wrap around.
    block.height = block.fontHeight + block.lineHeight * static_cast<float>(block.lines.size() - 1);
    return block;
}

bool Fits(const Block& block, Vector2 box) {
    return block.width <= box.x + kSlack && block.height <= box.y + kSlack;
}

// The largest size from the asked one down that fits; the smallest allowed when none does.
int BestFitSize(const TextLayoutRequest& request, const TextMetrics& metrics, int asked) {
    // Binary search, relying on larger text not fitting where smaller text does not. Asked 10 with
    // 6 as the largest fit: 6 fits, 8 and 7 do not, so 6 is returned.
    int lo = std::min(TextLayout::kMinBestFitSize, asked), hi = asked;
    if (Fits(BuildBlock(request, metrics, hi), request.box)) return hi;
    while (lo < hi) {
        // Rounded up, because `lo = mid` would otherwise repeat forever once lo and hi are
        // neighbours.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(BuildBlock(request, metrics, mid), request.box)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// The loop asks whether one more line would fit. With font height 20, line height 24 and box
// height 50, two lines need 44 and stay, a third would need 68 and goes.
void TruncateLines(Block& block, float boxHeight) {
    size_t keep = 1;
    while (keep < block.lines.size() &&
           block.fontHeight + block.lineHeight * static_cast<float>(keep) <= boxHeight + kSlack)
        ++keep;
    if (keep >= block.lines.size()) return;
    block.lines.resize(keep);
    block.widths.resize(keep);
    // The widest line may be among those dropped, so the block's width is taken again from the
    // rest.
    block.width = *std::max_element(block.widths.begin(), block.widths.end());
    block.height = block.fontHeight + block.lineHeight * static_cast<float>(keep - 1);
}

// Row and Column depend on TextAnchor listing its values row by row, three to a row; reordering
// the enum would break both.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower
}  // namespace

TextLayoutResult TextLayout::LayOut(const TextLayoutRequest& request, const TextMetrics& metrics) {
    TextLayoutResult result;
    int size = std::max(1, static_cast<int>(std::lround(request.fontSize)));
    // Best fit needs both box sides; otherwise the asked size, rounded and at least 1, is used.
    if (request.bestFit && request.box.x > 0 && request.box.y > 0) size = BestFitSize(request, metrics, size);
    Block block = BuildBlock(request, metrics, size);
    if (request.truncate && request.box.y > 0) TruncateLines(block, request.box.y);

    result.pixelSize = size;
    result.lineHeight = block.lineHeight;
    result.fontHeight = block.fontHeight;
    result.size = {block.width, block.height};
    const Vector2 box = request.box;
    // `top` is the upper edge of the first line with y up. In a box 100 high, a block of 40 starts
    // at 100 when upper, 70 when middle and 40 when lower, where its bottom rests on zero.
    float top = box.y;
    if (Row(request.alignment) == 1) top = box.y * 0.5f + block.height * 0.5f;
    if (Row(request.alignment) == 2) top = block.height;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        TextLayoutLine line;
        line.text = std::move(block.lines[i]);
        line.width = block.widths[i];
        float left = 0;
        // With a zero box this gives minus half the line width, so centred text is centred on the
        // origin itself.
        if (Column(request.alignment) == 1) left = (box.x - line.width) * 0.5f;
        if (Column(request.alignment) == 2) left = box.x - line.width;
        line.topLeft = {left, top - block.lineHeight * static_cast<float>(i)};
        result.lines.push_back(std::move(line));
    }
    return result;
}

}  // namespace engine
