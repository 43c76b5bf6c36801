#pragma once
// A run of UTF-8 text laid out in the rectangle: font size and style, colour, alignment,
// horizontal overflow (wrap at the rectangle's width or run past it), vertical overflow
// (truncate lines below the rectangle or run past it), best fit (the largest size from the
// best-fit maximum down to its minimum at which the text fits; the font size is then unused)
// and line spacing. Sizes are measured through the
// installed TextMeasurer.
#include <string>

#include "engine/FrameDemand.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { FrameDemand::Set(text_, std::move(text)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { FrameDemand::Set(fontSize_, size < 0 ? 0 : size); }
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { FrameDemand::Set(style_, style); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { FrameDemand::Set(alignment_, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { FrameDemand::Set(horizontalOverflow_, mode); }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { FrameDemand::Set(verticalOverflow_, mode); }
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool value) { FrameDemand::Set(bestFit_, value); }
    int BestFitMinSize() const { return minSize_; }
    int BestFitMaxSize() const { return maxSize_; }
    void SetBestFitSizes(int minSize, int maxSize);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { FrameDemand::Set(lineSpacing_, spacing); }

    // The font size actually drawn: FontSize, or the best-fit size for the current rectangle.
    float ResolvedFontSize() const;
    // The text's own size (no wrapping for the width; wrapped at the rectangle for the height).
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Reads "text", "fontSize", "fontStyle", "alignment", "horizontalOverflow",
    // "verticalOverflow", "bestFit", "bestFitMinSize", "bestFitMaxSize", "lineSpacing", and the
    // graphic's properties ("raycastTarget" defaults to false for texts).
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void AppendOwnItems(DrawList& list, const DrawContext& context) const override;

private:
    std::string text_;
    int fontSize_ = 24;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    float lineSpacing_ = 1.0f;
};

}  // namespace engine
