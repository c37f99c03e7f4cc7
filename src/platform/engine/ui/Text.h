#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/layout/ILayoutElement.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

// A label. Layout follows the font's metrics: lines break at spaces to fit the rect's width
// (a word wider than the rect breaks between characters) unless horizontalOverflow is
// Overflow; each line is lineHeight x lineSpacing high. With supportRichText the tags <b>, <i>,
// <size=N> and <color=...> (a name or #RRGGBB / #RRGGBBAA) are markup, not text: they do not
// count for the size and colour the runs they enclose; an inline picture tag (<sprite=N>,
// <sprite name="...">) is left out. Without a font a default one with the
// engine's standard metrics is used.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    // A stretch of visible text with one colour.
    struct Run {
        std::string text;
        Color color;
    };

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Best fit shrinks the font size (down to the minimum) until the text fits; off by default.
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int size);
    // An outline around the glyphs, drawn offset by the distance (x right, y up); a zero
    // distance draws none. It never changes the layout.
    const Color& outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color);
    Vector2 outlineDistance() const { return outlineDistance_; }
    void SetOutlineDistance(Vector2 distance);
    // Whether the outline fades with the label's own colour (on unless turned off).
    bool outlineUseGraphicAlpha() const { return outlineUseGraphicAlpha_; }
    void SetOutlineUseGraphicAlpha(bool use);

    // The text without markup.
    std::string visibleText() const;
    std::vector<Run> GetRuns() const;
    // The lines as laid out in the current rect.
    std::vector<std::string> GetLines() const;
    // The size used for layout: fontSize, or the best fit.
    int resolvedFontSize() const;
    // True when the laid-out text does not fit the rect.
    bool isTextOverflowing() const;
    // Layout is computed on demand; kept for callers that refresh the text mesh explicitly.
    void ForceMeshUpdate() { SetVerticesDirty(); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    // The widest line without wrapping.
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    // The height of the text wrapped to the current width.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    static void RegisterComponent();

    // The font of every text that has none of its own (null: a metrics-only stand-in that lays
    // text out but draws nothing). Class-wide; the game sets its UI font once it has loaded.
    static void SetDefaultFont(std::shared_ptr<Font> font);

    // The font the text is laid out (and drawn) with: its own, else the default one.
    const Font& FontInUse() const;

private:
    std::vector<std::string> Layout(int size, bool wrap, float width) const;
    float LinesHeight(std::size_t lines, int size) const;
    bool Fits(int size) const;
    void Changed();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2 outlineDistance_{0.0f, 0.0f};
    bool outlineUseGraphicAlpha_ = true;
};

}  // namespace engine
