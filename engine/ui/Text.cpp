/*
 * Turns the text settings into one draw item and answers size questions for layout.
 * ResolvedFontSize is the common step: drawing and both preferred sizes start from it, so with
 * best fit on they all depend on the object's current rectangle. Measuring goes through whichever
 * TextMeasurer is current at the time of the call, so results can change once another is
 * installed.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

void Text::SetBestFitSizes(int minSize, int maxSize) {
    FrameDemand::Set(minSize_, std::max(0, minSize));
    // Uses the minimum just stored, so the range is never inverted: (20, 12) is kept as 20 and 20.
    FrameDemand::Set(maxSize_, std::max(minSize_, maxSize));
}

float Text::ResolvedFontSize() const {
    if (!bestFit_) return static_cast<float>(fontSize_);
    const Vector2 box = transform().Size();
    const TextMeasurer& m = TextMeasurer::Current();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // Largest size that fits: binary search over whole sizes.
    int lo = minSize_, hi = maxSize_, best = minSize_;
    // Relies on the measured size growing with the font size. If 30 is the largest that fits in
    // 10..40, the tries are 25 (fits), 33 (too big), 29 (fits), 31 (too big) and 30 (fits). When
    // nothing fits, best stays at minSize_.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const Vector2 size = m.Measure(text_, static_cast<float>(mid), style_, wrap ? box.x : 0.0f, lineSpacing_);
        // The small tolerance keeps rounding in the measurement from rejecting text that fills the
        // box exactly.
        if (size.x <= box.x + 0.01f && size.y <= box.y + 0.01f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best);
}

float Text::PreferredWidth() const {
    return TextMeasurer::Current().Measure(text_, ResolvedFontSize(), style_, 0.0f, lineSpacing_).x;
}

float Text::PreferredHeight() const {
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // A width of 0 tells the measurer not to wrap. When wrapping, the height follows from the
    // current width, so the width has to be settled first.
    const float width = wrap ? transform().Size().x : 0.0f;
    return TextMeasurer::Current().Measure(text_, ResolvedFontSize(), style_, width, lineSpacing_).y;
}

void Text::AppendOwnItems(DrawList& list, const DrawContext& context) const {
    if (text_.empty()) return;
    DrawItem& item = AddItem(list, DrawItem::Kind::Text, context);
    list.SetString(item.text, text_);
    // The quad is in canvas units, scaled with the object; the glyphs scale with it (rounded to
    // whole pixels so that a scale tween reuses a few cached sizes).
    const float scale = std::fabs(transform().LossyScale().y);
    // Size 24 at scale 1.26 gives 30.24, drawn at 30. The floor of 1 keeps a shrinking object from
    // asking for size 0.
    item.fontSize = scale == 1.0f ? ResolvedFontSize() : std::max(1.0f, std::round(ResolvedFontSize() * scale));
    item.fontStyle = style_;
    item.alignment = alignment_;
    item.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    item.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    item.bestFit = bestFit_;
    item.lineSpacing = lineSpacing_;
}

void Text::ApplyProperties(const nlohmann::json& properties) {
    Graphic::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    text_ = p.String("text", text_);
    SetFontSize(p.Int("fontSize", fontSize_));
    style_ = p.Enum("fontStyle", style_,
                    {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Normal},
                     {"BoldAndItalic", FontStyle::Bold}});
    alignment_ = p.Alignment("alignment", alignment_);
    horizontalOverflow_ = p.Enum("horizontalOverflow", horizontalOverflow_,
                                 {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    verticalOverflow_ = p.Enum("verticalOverflow", verticalOverflow_,
                               {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    bestFit_ = p.Bool("bestFit", bestFit_);
    // Goes through the setter so that loaded sizes obey the same limits; both arguments are read
    // before either field changes.
    SetBestFitSizes(p.Int("bestFitMinSize", minSize_), p.Int("bestFitMaxSize", maxSize_));
    lineSpacing_ = p.Float("lineSpacing", lineSpacing_);
}

}  // namespace engine
