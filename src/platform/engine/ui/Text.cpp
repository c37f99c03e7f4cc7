/*
 * Turns a label's string into laid-out lines and sizes, computed afresh on each call with no
 * cached layout. GetRuns strips the markup through RichTextParser, visibleText joins the runs, and
 * Layout splits the result into paragraphs and wraps them with the metrics of FontInUse. Fits
 * measures such a layout against the rect, and resolvedFontSize repeats it for falling sizes when
 * best fit is on. The setters store a value and mark the graphic dirty; the fallback font is
 * shared by the labels that have none.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/assets/Font.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Slack, in layout units, for float rounding: a line measured at 100.005 still fits a width of
// 100.
constexpr float kFitTolerance = 0.01f;

// A function-local static is built on first use, so the font can be set or read whatever order
// other static objects start in.
std::shared_ptr<Font>& ChosenDefaultFont() {
    static std::shared_ptr<Font> font;
    return font;
}

const Font& DefaultFont() {
    static const std::shared_ptr<Font> standIn = Object::Make<Font>("Default", Font::Metrics{});
    const std::shared_ptr<Font>& chosen = ChosenDefaultFont();
    return chosen ? *chosen : *standIn;
}

// Exact, case-sensitive match; an unknown name gives nullopt, which makes the whole opening tag
// show as plain text.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},       {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},         {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
        {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},      {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
        {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},        {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},    {"purple", {0.5f, 0.0f, 0.5f, 1.0f}},
        {"brown", {0.647f, 0.165f, 0.165f, 1.0f}}, {"silver", {0.75f, 0.75f, 0.75f, 1.0f}},
    };
    for (const Named& each : kNames) {
        if (each.name == name) return each.color;
    }
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for most negative values, which a signed char holds for non-ASCII
    // bytes, hence the cast.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view value) {
    // The length test keeps a lone quote from serving as both its opening and closing mark.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') return NamedColor(value);
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one channel: #FF8000 gives 255, 128 and 0, so 1.0, about 0.502 and 0.0;
        // with six digits alpha keeps its preset 1.0.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Splits marked-up text into coloured runs. A '<' that starts no known tag is plain text.
class RichTextParser {
public:
    // The base colour lies at the bottom of the stack and is never popped, so Append can always
    // read back().
    RichTextParser(std::string_view text, Color base) : text_(text), colors_{base} {}

    std::vector<Text::Run> Parse() {
        std::size_t at = 0;
        while (at < text_.size()) {
            if (text_[at] == '<') {
                const std::size_t close = text_.find('>', at);
                // The tag runs to the nearest '>'. When that span is no known tag, just the '<' is
                // kept as text and the scan moves one byte on, so a real tag that starts inside
                // the span is still found.
                if (close != std::string_view::npos && Tag(text_.substr(at + 1, close - at - 1))) {
                    at = close + 1;
                    continue;
                }
            }
            Append(text_[at]);
            ++at;
        }
        // Moves the runs out, so a parser serves for one Parse call.
        return std::move(runs_);
    }

private:
    bool Tag(std::string_view tag) {
        if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size") return true;
        if (tag.starts_with("size=")) return true;
        // An inline picture (<sprite=N>, <sprite name="...">, <sprite index=N>): labels draw no
        // pictures, so it is left out rather than shown as text.
        if (tag.starts_with("sprite") && tag.size() > 6 && (tag[6] == '=' || tag[6] == ' '))
            return true;
        if (tag == "/color") {
            // A surplus closing tag is swallowed but leaves the base colour in place.
            if (colors_.size() > 1) colors_.pop_back();
            return true;
        }
        if (!tag.starts_with("color=")) return false;
        const std::optional<Color> color = ParseColor(tag.substr(6));
        if (!color) return false;
        colors_.push_back(*color);
        return true;
    }

    void Append(char c) {
        const Color color = colors_.back();
        // A new run starts only when the colour differs, so a bold or size tag inside a word does
        // not split it.
        if (runs_.empty() || !(runs_.back().color == color))
            runs_.push_back({std::string(), color});
        runs_.back().text.push_back(c);
    }

    std::string_view text_;
    std::vector<Color> colors_;
    std::vector<Text::Run> runs_;
};

std::vector<std::string> SplitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // At the last paragraph end is npos and the count is huge; substr cuts it to what is left.
        // A text ending in a newline gives a last, empty paragraph.
        paragraphs.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return paragraphs;
}

// Greedy wrapping of one paragraph at spaces; a word wider than the line breaks between
// characters.
void WrapParagraph(const std::string& paragraph, const Font& font, float size, float width,
                   std::vector<std::string>& lines) {
    std::string line;
    auto fits = [&](const std::string& candidate) {
        return font.MeasureLine(candidate, size) <= width + kFitTolerance;
    };
    auto breakWord = [&](const std::string& word) {
        std::string piece;
        for (std::size_t i = 0; i < word.size();) {
            const unsigned char lead = static_cast<unsigned char>(word[i]);
            // The lead byte gives the UTF-8 length, so in valid text no break falls inside a
            // character: 0xC3 means 2 bytes, 0xE2 means 3.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            const std::string glyph = word.substr(i, length);
            // A piece takes at least one character, even one wider than the line, so no empty
            // lines come out.
            if (!piece.empty() && !fits(piece + glyph)) {
                lines.push_back(piece);
                piece.clear();
            }
            piece += glyph;
            i += length;
        }
        // The remainder is not pushed but becomes the current line, so the next words can follow
        // it.
        return piece;
    };
    std::size_t start = 0;
    // With <= a trailing space still counts: "a " yields the words "a" and "", joined again as "a
    // ".
    while (start <= paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::string word = paragraph.substr(start, end - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (fits(candidate)) {
            line = candidate;
        } else {
            // The space at the break goes into neither line. With room for five equal characters,
            // "ab cd ef" becomes "ab cd" and "ef".
            if (!line.empty()) lines.push_back(line);
            line = fits(word) ? word : breakWord(word);
        }
        start = end + 1;
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    lines.push_back(line);
}

}  // namespace

// For changes that can alter the layout; setters that affect the drawing alone call
// SetVerticesDirty instead.
void Text::Changed() { SetAllDirty(); }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    // Negative sizes become 0, at which TextDrawer draws nothing.
    fontSize_ = std::max(0, size);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetOutlineColor(Color color) {
    outlineColor_ = color;
    SetVerticesDirty();
}

void Text::SetOutlineDistance(Vector2 distance) {
    outlineDistance_ = distance;
    SetVerticesDirty();
}

void Text::SetOutlineUseGraphicAlpha(bool use) {
    outlineUseGraphicAlpha_ = use;
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool value) {
    supportRichText_ = value;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    resizeTextForBestFit_ = value;
    Changed();
}

void Text::SetResizeTextMinSize(int size) {
    resizeTextMinSize_ = std::max(0, size);
    Changed();
}

void Text::SetResizeTextMaxSize(int size) {
    resizeTextMaxSize_ = std::max(0, size);
    Changed();
}

void Text::SetDefaultFont(std::shared_ptr<Font> font) { ChosenDefaultFont() = std::move(font); }

// The reference is good only while the label or the default slot holds the font, so don't keep it
// across SetFont or SetDefaultFont.
const Font& Text::FontInUse() const { return font_ ? *font_ : DefaultFont(); }

std::vector<Text::Run> Text::GetRuns() const {
    if (!supportRichText_) return {Run{text_, color()}};
    return RichTextParser(text_, color()).Parse();
}

std::string Text::visibleText() const {
    std::string visible;
    for (const Run& run : GetRuns()) visible += run.text;
    return visible;
}

std::vector<std::string> Text::Layout(int size, bool wrap, float width) const {
    std::vector<std::string> lines;
    const std::string visible = visibleText();
    // Empty text has no lines at all, whereas SplitParagraphs would give one empty line.
    if (visible.empty()) return lines;
    for (const std::string& paragraph : SplitParagraphs(visible)) {
        if (wrap) {
            WrapParagraph(paragraph, FontInUse(), static_cast<float>(size), width, lines);
        } else {
            lines.push_back(paragraph);
        }
    }
    return lines;
}

float Text::LinesHeight(std::size_t lines, int size) const {
    // Spacing scales each line, the last included: 3 lines of height 16 at spacing 1.5 take 72.
    return static_cast<float>(lines) * FontInUse().LineHeight(static_cast<float>(size)) *
           lineSpacing_;
}

std::vector<std::string> Text::GetLines() const {
    const RectTransform* rect = rectTransform();
    const float width = rect != nullptr ? rect->rect().width : 0.0f;
    return Layout(resolvedFontSize(), horizontalOverflow_ == HorizontalWrapMode::Wrap, width);
}

bool Text::Fits(int size) const {
    const RectTransform* rect = rectTransform();
    // Without a rect there are no bounds to exceed.
    if (rect == nullptr) return true;
    const Rect box = rect->rect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const std::vector<std::string> lines = Layout(size, wrap, box.width);
    if (LinesHeight(lines.size(), size) > box.height + kFitTolerance) return false;
    // Wrapped lines stick out only when one character is wider than the box.
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return FontInUse().MeasureLine(line, static_cast<float>(size)) <= box.width + kFitTolerance;
    });
}

int Text::resolvedFontSize() const {
    if (!resizeTextForBestFit_) return fontSize_;
    // Tries the largest size first, with a full layout for each; the minimum is returned untested.
    // With 10 and 40, sizes 40 down to 11 are tried, up to 30 layouts. A maximum at or below the
    // minimum gives the minimum at once.
    for (int size = resizeTextMaxSize_; size > resizeTextMinSize_; --size) {
        if (Fits(size)) return size;
    }
    return resizeTextMinSize_;
}

// Under best fit this is true only when even the minimum size does not fit.
bool Text::isTextOverflowing() const { return !Fits(resolvedFontSize()); }

float Text::preferredWidth() const {
    float widest = 0.0f;
    // Measured at fontSize_ even under best fit and without wrapping, so the result does not
    // depend on the current rect.
    for (const std::string& line : Layout(fontSize_, false, 0.0f)) {
        widest = std::max(widest, FontInUse().MeasureLine(line, static_cast<float>(fontSize_)));
    }
    return widest;
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    // With no rect to wrap to, an infinite width keeps each paragraph on one line.
    const float width =
        rect != nullptr ? rect->rect().width : std::numeric_limits<float>::infinity();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    return LinesHeight(Layout(fontSize_, wrap, width).size(), fontSize_);
}

void Text::RegisterComponent() {
    ComponentRegistry::Register<Text>("Text", [](Text& text, Binder& b) {
        // The members are bound directly, past the setters, so the clamping of sizes to 0 in those
        // setters does not run here.
        BindGraphic(text, b);
        b.Field("text", text.text_);
        b.Asset("font", text.font_);
        b.Field("fontSize", text.fontSize_);
        BindFields::EnumField(b, "fontStyle", text.fontStyle_,
                              {"Normal", "Bold", "Italic", "BoldAndItalic"});
        b.Field("lineSpacing", text.lineSpacing_);
        b.Field("supportRichText", text.supportRichText_);
        BindFields::EnumField(
            b, "alignment", text.alignment_,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
             "LowerLeft", "LowerCenter", "LowerRight"});
        BindFields::EnumField(b, "horizontalOverflow", text.horizontalOverflow_,
                              {"Wrap", "Overflow"});
        BindFields::EnumField(b, "verticalOverflow", text.verticalOverflow_,
                              {"Truncate", "Overflow"});
        b.Field("resizeTextForBestFit", text.resizeTextForBestFit_);
        b.Field("resizeTextMinSize", text.resizeTextMinSize_);
        b.Field("resizeTextMaxSize", text.resizeTextMaxSize_);
        b.Field("outlineColor", text.outlineColor_);
        b.Field("outlineDistance", text.outlineDistance_);
        b.Field("outlineUseGraphicAlpha", text.outlineUseGraphicAlpha_);
    });
}

}  // namespace engine
