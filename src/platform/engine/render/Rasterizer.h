#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RenderTexture;
class Texture2D;

// RGBA pixels (8 bits per channel, rows from the bottom) that draws sample. Null pixels draw
// the colour alone.
struct PixelView {
    const std::uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    // The texture's content version (0: not known to stay, as a picture made for one draw).
    std::uint64_t version = 0;

    static PixelView Of(const Texture2D& texture);
    static PixelView Of(const RenderTexture& texture);
    bool empty() const { return rgba == nullptr || width <= 0 || height <= 0; }
};

// A box of whole pixels of the target, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox Intersect(const PixelBox& other) const;
    // The pixels whose centres lie inside `rect` (target pixels, y up).
    static PixelBox Covering(const Rect& rect);
};

// Where eight neighbouring pixels of a textured row take their texels: from texel `first` of
// the texture row on, at these offsets (under sixteen); `first` < 0 when they lie too far
// apart and are taken one by one.
struct GatherBlock {
    int first = -1;
    std::array<int, 8> offsets{};
};

// Draws into a render texture: solid and textured quads and triangles, and coverage bitmaps
// (glyphs), each multiplied by a colour and blended over what is there with straight alpha in
// the texture's own (sRGB) values, as mobile UIs blend. Positions are target pixels from the
// lower left corner; a pixel is drawn when its centre lies inside the shape and the clip box.
// Textures are sampled at the nearest texel, clamped at their edges.
class Rasterizer {
public:
    // Creates the target's pixels when they do not exist yet.
    explicit Rasterizer(RenderTexture& target);
    // Flushes (drawing a list still waiting).
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelBox bounds() const { return {0, 0, width_, height_}; }

    // The whole target. Rows are cleared when a draw first touches them (while they are still
    // in the cache for it) or at Flush, whichever comes first.
    void Clear(Color color);
    // Only the pixels of `box`, at once.
    void Clear(Color color, const PixelBox& box);
    // Draws a list still waiting (see BeginList) and clears the rows still waiting for it: the
    // target is whole from here on, and when the rasteriser goes.
    void Flush();

    // A stencil over the target: one byte per pixel (rows from the bottom, as the target's),
    // 0 where draws leave the target alone and 255 where they show; null (the default) shows
    // them everywhere. The plane must outlive the draws that use it.
    void SetMaskPlane(const std::uint8_t* plane) { maskPlane_ = plane; }
    const std::uint8_t* maskPlane() const { return maskPlane_; }

    // A four-cornered shape (lower left, upper left, upper right, lower right, as rect corners
    // are listed) showing the `uv` part of `texture` (fractions; xMin/yMin at the lower left
    // corner). An axis-aligned rect takes a fast path; any other shape is drawn as two
    // triangles.
    void DrawQuad(const std::array<Vector2, 4>& corners, const Rect& uv, const PixelView& texture,
                  Color color, const PixelBox& clip);
    // One triangle with a texture coordinate (fractions) at each corner.
    void DrawTriangle(const std::array<Vector2, 3>& points, const std::array<Vector2, 3>& uvs,
                      const PixelView& texture, Color color, const PixelBox& clip);
    // An 8-bit coverage bitmap (its first row is the top one) in `color`: its top left pixel
    // lands on target pixel (x, top).
    void DrawCoverage(const std::uint8_t* coverage, int width, int height, int stride, int x,
                      int top, Color color, const PixelBox& clip);

    // From BeginList to EndList, draws (and box clears) wait in a list, each with the stencil
    // it was given; EndList leaves out the rows of each that later opaque draws hide and draws
    // the rest in order: the same pixels as drawing each at once, for less. What the draws
    // sample (textures, coverage bitmaps, stencil planes) must stay as it is until EndList.
    // A whole-target clear while listing drops what the list holds: the clear hides all of it.
    // Lists nest: a BeginList inside a list adds to it, and the outermost EndList draws it all
    // (a frame of several passes is one list).
    void BeginList();
    void EndList();
    // Keeps `resource` (something the waiting draws sample) until the list is drawn; without a
    // list waiting, the draws are done already and it is let go at once.
    void HoldUntilDrawn(std::shared_ptr<const void> resource);
    // Off: BeginList and EndList do nothing and every draw goes to the target at once (what
    // the list's output is compared with).
    void SetListsEnabled(bool enabled) { listsEnabled_ = enabled; }
    // Retained: the target keeps the last frame and nothing else draws into it. A frame is a
    // whole-target Clear and a list; its EndList redraws only the boxes where this list differs
    // from the last frame's (draws gone, added or changed, in their order, or a texture, stencil
    // or coverage bitmap with other contents), to the same bytes as drawing the whole frame. The
    // first frame, a new clear colour and a frame after a draw outside a list draw whole.
    void SetRetained(bool retained);

    // The draws the last list held, how many of them were hidden whole and left out, and the
    // pixels of their boxes before and after culling.
    int lastListed() const { return lastListed_; }
    int lastLeftOut() const { return lastLeftOut_; }
    std::int64_t lastListedArea() const { return lastListedArea_; }
    std::int64_t lastDrawnArea() const { return lastDrawnArea_; }

private:
    // One waiting draw: a quad, a triangle (the first three corners and `uvs`), a coverage
    // bitmap or a box clear, with `box` the pixels it may touch.
    struct Listed {
        enum class Kind : std::uint8_t { Quad, Triangle, Coverage, Clear };
        Kind kind = Kind::Quad;
        // Whether each pixel of `box` comes out opaque whatever was under it.
        bool opaque = false;
        std::array<Vector2, 4> corners{};
        std::array<Vector2, 3> uvs{};
        Rect uv;
        PixelView texture;
        Color color;
        PixelBox clip;
        PixelBox box;
        const std::uint8_t* mask = nullptr;
        const std::uint8_t* coverage = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
        int x = 0;
        int top = 0;
        // What its stencil and coverage bitmap hold, for telling frames apart (retained).
        std::uint64_t maskKey = 0;
        std::uint64_t coverageKey = 0;
        // All of the above in one number: draws with other keys differ.
        std::uint64_t key = 0;
        // Its rows left to draw: bands_[firstBand, firstBand + bandCount).
        std::size_t firstBand = 0;
        std::size_t bandCount = 0;
    };
    // Up to four disjoint spans [x0, x1) of one row that later opaque draws cover.
    struct HiddenSpans {
        static constexpr int kMost = 4;
        std::array<std::pair<int, int>, kMost> spans{};
        int count = 0;

        // Whether [x0, x1) lies inside one of them.
        bool Hides(int x0, int x1) const {
            for (int i = 0; i < count; ++i) {
                if (spans[i].first <= x0 && x1 <= spans[i].second) return true;
            }
            return false;
        }
        // Joins [x0, x1) with the spans it meets; past kMost spans the narrowest goes.
        void Add(int x0, int x1);
    };
    // Rows [y0, y1) of a listed draw.
    struct Band {
        int y0 = 0;
        int y1 = 0;
    };
    // Per texel row of a texel box of a texture, its longest run of opaque texels (columns
    // [first, second), rows[row - texels.y0]), found while culling. Kept from list to list while
    // the texture's contents stay (its version), and dropped after a list that did not ask; a
    // texture of no known version is asked about again in the next list.
    struct OpaqueTexels {
        const std::uint8_t* rgba = nullptr;
        std::uint64_t version = 0;
        PixelBox texels;
        std::vector<std::pair<int, int>> rows;
        std::uint64_t askedInList = 0;
    };

    bool listing() const { return listsEnabled_ && listing_; }
    bool retaining() const { return listsEnabled_ && retained_; }
    // Rows wait for a clear to `color` (see Clear).
    void WaitForClear(Color color);
    // A waiting draw of `kind` with the stencil in use.
    Listed Listing(Listed::Kind kind, Color color, const PixelBox& clip) const;
    // Per row of `box`, the pixels [first, second) that the axis-aligned quad over `area` draws
    // from opaque texels: opaqueSpans_[y - box.y0].
    void FindOpaqueRows(const Rect& area, const Rect& uv, const PixelView& texture,
                        const PixelBox& box);
    // Marks the rows a listed draw hides and finds the rows of each that stay to draw.
    void Cull();
    void Play(const Listed& draw, const PixelBox& clip);
    // Draws the culled list inside `area` (all of it: the target), its bands clipped to it.
    void PlayInside(const PixelBox& area);
    // Retained: the boxes where the list differs from the last frame's, into dirty_; false
    // when the whole frame is to be drawn.
    bool FindChanges();
    // The keys of the listed draws: their stencils' and coverage bitmaps' contents hashed.
    void KeyContents();
    static bool SameDraw(const Listed& a, const Listed& b);
    // Adds a box to dirty_, joined with those it meets.
    void AddDirty(const PixelBox& box);
    // A draw outside a list, or the whole target cleared at once: the last frame is gone.
    void Unretain() {
        if (!playing_) lastFrameKept_ = false;
    }

    // Clears row y first when it is still waiting for a clear.
    void Touch(int y) {
        if (pending_ != 0 && pendingRows_[static_cast<std::size_t>(y)] != 0) ClearRow(y);
    }
    void ClearRow(int y);
    void DrawAxisAlignedMasked(const Rect& area, const Rect& uv, const PixelView& texture,
                               Color color, const PixelBox& box);
    void DrawAxisAligned(const Rect& area, const Rect& uv, const PixelView& texture, Color color,
                         const PixelBox& clip);

    std::uint8_t* pixels_;
    int width_;
    int height_;
    const std::uint8_t* maskPlane_ = nullptr;
    // A row of the clear colour, and which rows still wait for it (how many).
    std::vector<std::uint8_t> clearRow_;
    std::vector<std::uint8_t> pendingRows_;
    int pending_ = 0;
    // Texel columns of the quad being drawn (texel rows while culling), kept between draws to
    // spare allocations.
    std::vector<int> columns_;
    // The pixels of the row being blended (texels or the colour), kept between draws.
    std::vector<std::uint8_t> span_;
    // How the quad being drawn gathers its rows' texels, eight pixels a block.
    std::vector<GatherBlock> gatherBlocks_;
    // The list and what culling it needs: per row, the spans that later opaque draws cover.
    bool listsEnabled_ = true;
    bool listing_ = false;
    // How many BeginList calls wait for their EndList, and what the list's draws sample.
    int listDepth_ = 0;
    std::vector<std::shared_ptr<const void>> held_;
    std::vector<Listed> list_;
    std::vector<Band> bands_;
    std::vector<HiddenSpans> hiddenSpans_;
    std::vector<PixelBox> under_;
    std::vector<OpaqueTexels> opaqueTexels_;
    std::uint64_t listsCulled_ = 0;
    std::vector<std::pair<int, int>> opaqueSpans_;
    std::vector<int> opaqueColumns_;
    // Retained frames: the last frame's list and clear colour, this frame's clear colour, and
    // the boxes to draw again.
    bool retained_ = false;
    bool playing_ = false;
    bool lastFrameKept_ = false;
    bool frameCleared_ = false;
    std::vector<Listed> lastFrame_;
    Color lastClear_;
    Color frameClear_;
    std::vector<PixelBox> dirty_;
    std::vector<std::int32_t> common_;
    int lastListed_ = 0;
    int lastLeftOut_ = 0;
    std::int64_t lastListedArea_ = 0;
    std::int64_t lastDrawnArea_ = 0;
};

}  // namespace engine
