#pragma once

namespace engine {

class Rasterizer;
class Text;
struct LocalToTarget;
struct PixelBox;
struct Rect;

// Draws a label as its layout puts it (the lines, font size and overflow modes that Text
// measures): each line aligned in the rect, each glyph from the face of the font that has the
// character, in the colour of its rich-text run, the outline under it. A font of metrics
// alone (no TrueType face) has no glyphs to draw.
class TextDrawer {
public:
    static void Draw(const Text& text, const LocalToTarget& map, const Rect& rect,
                     Rasterizer& target, const PixelBox& clip);
};

}  // namespace engine
