#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::PixelBox;
using engine::PixelView;
using engine::Rasterizer;
using engine::Rect;
using engine::RenderTexture;
using engine::Vector2;

std::array<Vector2, 4> Corners(float x0, float y0, float x1, float y1) {
    return {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)};
}

class RasterizerTest : public ::testing::Test {
protected:
    // Bytes of one pixel, compared exactly: blending is integer arithmetic.
    std::array<int, 4> Bytes(const RenderTexture& of, int x, int y) {
        pixels.Flush();
        const std::size_t at = (static_cast<std::size_t>(y) * of.width() + x) * 4;
        const auto& p = of.pixels();
        return {p[at], p[at + 1], p[at + 2], p[at + 3]};
    }

    RenderTexture target{16, 16, 0};
    Rasterizer pixels{target};
    PixelBox all = pixels.bounds();
    const Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
};

TEST_F(RasterizerTest, BlendsWithStraightAlphaOverWhatIsThere) {
    struct Case {
        Color under;
        Color over;
        std::array<int, 4> shown;
    };
    for (const Case& c : {
             Case{Color::black(), Color(1.0f, 1.0f, 1.0f, 0.5f), {128, 128, 128, 255}},
             Case{Color::white(), Color(1.0f, 0.0f, 0.0f, 1.0f), {255, 0, 0, 255}},
             Case{Color::white(), Color(0.0f, 0.0f, 1.0f, 0.0f), {255, 255, 255, 255}},
             // Over a clear target the colour keeps its own values; only the alpha is partial.
             Case{Color::clear(), Color(0.0f, 1.0f, 0.0f, 0.5f), {0, 128, 0, 128}},
         }) {
        pixels.Clear(c.under);
        pixels.DrawQuad(Corners(0, 0, 16, 16), whole, {}, c.over, all);
        EXPECT_EQ(Bytes(target, 8, 8), c.shown);
    }
}

TEST_F(RasterizerTest, DrawsThePixelsWhoseCentresLieInsideAndInsideTheClip) {
    pixels.Clear(Color::black());
    pixels.DrawQuad(Corners(2.0f, 2.0f, 6.0f, 5.0f), whole, {}, Color::white(), all);
    EXPECT_EQ(Bytes(target, 2, 2)[0], 255);
    EXPECT_EQ(Bytes(target, 5, 4)[0], 255);
    EXPECT_EQ(Bytes(target, 6, 4)[0], 0);
    EXPECT_EQ(Bytes(target, 5, 5)[0], 0);
    EXPECT_EQ(Bytes(target, 1, 2)[0], 0);

    pixels.Clear(Color::black());
    pixels.DrawQuad(Corners(0, 0, 16, 16), whole, {}, Color::white(), PixelBox{4, 4, 8, 8});
    EXPECT_EQ(Bytes(target, 4, 4)[0], 255);
    EXPECT_EQ(Bytes(target, 8, 8)[0], 0);
    EXPECT_EQ(Bytes(target, 3, 6)[0], 0);
}

TEST_F(RasterizerTest, SamplesTheUvPartOfATextureTimesTheColour) {
    // Left half red, right half blue, rows from the bottom as textures keep them.
    engine::Texture2D texture(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, x < 2 ? Color::red() : Color::blue());
    }
    const PixelView view = PixelView::Of(texture);
    pixels.Clear(Color::black());
    pixels.DrawQuad(Corners(0, 0, 16, 16), whole, view, Color::white(), all);
    EXPECT_EQ(Bytes(target, 3, 8), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Bytes(target, 12, 8), (std::array<int, 4>{0, 0, 255, 255}));

    // The right half alone, tinted half grey.
    pixels.DrawQuad(Corners(0, 0, 16, 16), Rect(0.5f, 0.0f, 0.5f, 1.0f), view,
                    Color(0.5f, 0.5f, 0.5f, 1.0f), all);
    EXPECT_EQ(Bytes(target, 3, 8), (std::array<int, 4>{0, 0, 128, 255}));

    // Mirrored corners mirror the picture.
    pixels.DrawQuad(Corners(16, 0, 0, 16), whole, view, Color::white(), all);
    EXPECT_EQ(Bytes(target, 3, 8), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(RasterizerTest, RotatedQuadsCoverEachPixelOnce) {
    // A diamond in half white: pixels on the shared diagonal must not be blended twice.
    pixels.Clear(Color::black());
    const std::array<Vector2, 4> diamond{Vector2(8, 0), Vector2(0, 8), Vector2(8, 16),
                                         Vector2(16, 8)};
    pixels.DrawQuad(diamond, whole, {}, Color(1.0f, 1.0f, 1.0f, 0.5f), all);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int red = Bytes(target, x, y)[0];
            EXPECT_TRUE(red == 0 || red == 128) << x << "," << y << " " << red;
        }
    }
    EXPECT_EQ(Bytes(target, 8, 8)[0], 128);
    EXPECT_EQ(Bytes(target, 0, 0)[0], 0);
}

TEST_F(RasterizerTest, AClearReachesRowsThatNoDrawTouched) {
    pixels.Clear(Color::red());
    pixels.DrawQuad(Corners(0, 0, 16, 2), whole, {}, Color::blue(), all);
    pixels.Flush();
    EXPECT_EQ(Bytes(target, 3, 1), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(Bytes(target, 3, 12), (std::array<int, 4>{255, 0, 0, 255}));
    {
        // A rasteriser that goes leaves its target whole.
        Rasterizer other(target);
        other.Clear(Color::green());
    }
    EXPECT_EQ(target.GetPixel(3, 12), Color::green());
}

// A draw across whole rows that still wait for their clear writes opaque rows without it and
// blends translucent ones over the clear colour, never over what the rows held before: the
// same bytes as over a clear already done. Rows 0-1 show the texture at its size, rows 2-5
// magnified twice upwards; its second row is half translucent.
TEST_F(RasterizerTest, WholeRowsOverAWaitingClearLookAsOverADoneOne) {
    engine::Texture2D texture(16, 2);
    for (int x = 0; x < 16; ++x) {
        texture.SetPixel(x, 0, Color(0.0f, 0.0f, 1.0f, 1.0f));
        texture.SetPixel(x, 1, Color(0.0f, 1.0f, 0.0f, x < 8 ? 0.5f : 1.0f));
    }
    for (const Color tint : {Color::white(), Color(1.0f, 1.0f, 1.0f, 0.5f)}) {
        SCOPED_TRACE(tint.a);
        const auto draw = [&](Rasterizer& into) {
            into.DrawQuad(Corners(0, 0, 16, 2), whole, PixelView::Of(texture), tint, all);
            into.DrawQuad(Corners(0, 2, 16, 6), whole, PixelView::Of(texture), tint, all);
            into.Flush();
        };
        RenderTexture done(16, 16, 0);
        Rasterizer reference(done);
        reference.Clear(Color::red());
        reference.Flush();
        draw(reference);
        // What the rows held before the clear.
        pixels.Clear(Color::white());
        pixels.Flush();
        pixels.Clear(Color::red());
        draw(pixels);
        EXPECT_EQ(target.pixels(), done.pixels());
    }
}

TEST_F(RasterizerTest, CoverageBitmapsBlendByTheirCoverage) {
    // Two rows, the top one first: full, then half coverage.
    const std::vector<std::uint8_t> coverage{255, 255, 128, 128};
    pixels.Clear(Color::black());
    pixels.DrawCoverage(coverage.data(), 2, 2, 2, 4, 10, Color::white(), all);
    EXPECT_EQ(Bytes(target, 4, 10)[0], 255);
    EXPECT_EQ(Bytes(target, 5, 9)[0], 128);
    EXPECT_EQ(Bytes(target, 4, 11)[0], 0);
    EXPECT_EQ(Bytes(target, 6, 10)[0], 0);
    // Clipped and off the target: nothing drawn, nothing read out of bounds.
    pixels.DrawCoverage(coverage.data(), 2, 2, 2, 15, 0, Color::white(), PixelBox{0, 0, 15, 16});
    EXPECT_EQ(Bytes(target, 15, 0)[0], 0);
    pixels.DrawCoverage(coverage.data(), 2, 2, 2, -100, 500, Color::white(), all);
}

constexpr int kSize = 16;

const Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};
const PixelBox kAll{0, 0, kSize, kSize};
const Color kHalfRed(1.0f, 0.0f, 0.0f, 0.5f);
const Color kHalfGreen(0.0f, 1.0f, 0.0f, 0.5f);

// Rows of texels blended one to one over a target of other pixels: every pixel comes out as
// the one-pixel "over" rounds it, whatever the span's length (the vector paths take eight or
// four pixels at a time, the rest one by one) and whether its pixels are opaque, clear or
// neither.
TEST(RasterizerBlendTest, SpansOfAnyLengthBlendAsOnePixelDoes) {
    constexpr int kWidth = 40;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(seed >> 24);
    };
    for (int length : {1, 3, 4, 7, 8, 9, 15, 16, 17, 33, 40}) {
        for (int kind = 0; kind < 3; ++kind) {
            // Mixed alphas, then spans of opaque texels with one odd pixel, then clear ones.
            std::vector<std::uint8_t> texels(static_cast<std::size_t>(length) * 4);
            for (std::size_t at = 0; at < texels.size(); at += 4) {
                for (int c = 0; c < 3; ++c) texels[at + c] = next();
                texels[at + 3] = kind == 0 ? next() : kind == 1 ? 255 : 0;
            }
            if (kind > 0) texels[texels.size() / 8 * 4 + 3] = 77;
            auto texture = std::make_shared<engine::Texture2D>(length, 1);
            texture->LoadRawTextureData(texels);
            RenderTexture target(kWidth, 1, 0);
            Rasterizer pixels(target);
            std::uint8_t* there = target.MutablePixels();
            for (int at = 0; at < kWidth * 4; ++at) there[at] = next();
            const std::vector<std::uint8_t> before = target.pixels();
            pixels.DrawQuad(Corners(0, 0, static_cast<float>(length), 1), kWhole,
                            PixelView::Of(*texture), Color::white(), pixels.bounds());
            pixels.Flush();
            for (int x = 0; x < kWidth; ++x) {
                for (int c = 0; c < 4; ++c) {
                    const auto at = static_cast<std::size_t>(x) * 4 + c;
                    int expected = before[at];
                    if (x < length) {
                        const int a = texels[static_cast<std::size_t>(x) * 4 + 3];
                        const int value = c == 3 ? 255 : texels[at];
                        const int sum = value * a + before[at] * (255 - a);
                        expected = a == 0 ? before[at] : ((sum + 128) * 257) >> 16;
                    }
                    ASSERT_EQ(target.pixels()[at], expected)
                        << "length " << length << ", kind " << kind << ", pixel " << x
                        << ", channel " << c;
                }
            }
        }
    }
}

// A texture of one colour all over.
void Fill(engine::Texture2D& texture, Color color) {
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) texture.SetPixel(x, y, color);
    }
}

const std::vector<std::uint8_t> kGlyph(4 * 4, 200);

struct Scene {
    std::string name;
    std::function<void(Rasterizer&)> draw;
    // Of the listed draws, how many are hidden whole.
    int leftOut;
};

// Each scene drawn through a list and at once gives the same bytes, and the list leaves out
// just the draws that later opaque ones hide whole.
TEST(RasterizerListTest, ListsDrawWhatDrawingAtOnceDrawsLeavingOutOnlyHiddenDraws) {
    engine::Texture2D opaque(4, 4);
    Fill(opaque, Color(0.2f, 0.6f, 0.4f, 1.0f));
    // Opaque blue but for one clear texel in its upper half.
    engine::Texture2D pierced(4, 4);
    Fill(pierced, Color::blue());
    pierced.SetPixel(1, 2, Color::clear());
    // Opaque red but for its clear left and right columns.
    engine::Texture2D framed(4, 4);
    Fill(framed, Color::red());
    for (int y = 0; y < 4; ++y) {
        framed.SetPixel(0, y, Color::clear());
        framed.SetPixel(3, y, Color::clear());
    }
    // A stencil that shows the left half of the target only.
    std::vector<std::uint8_t> leftHalf(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize / 2; ++x) leftHalf[y * kSize + x] = 255;
    }
    const std::vector<Scene> scenes{
        {"an opaque quad over everything hides what is under it",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(2, 2, 9, 9), kWhole, {}, kHalfRed, kAll);
             r.DrawCoverage(kGlyph.data(), 4, 4, 4, 3, 8, Color::white(), kAll);
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::green(), kAll);
         },
         2},
        {"overlapping translucent draws are all kept",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::blue(), kAll);
             r.DrawQuad(Corners(2, 2, 12, 12), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(4, 4, 14, 14), kWhole, {}, kHalfGreen, kAll);
         },
         0},
        {"a translucent tint keeps what is under an opaque texture",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(2, 2, 9, 9), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, PixelView::Of(opaque),
                        Color(1.0f, 1.0f, 1.0f, 0.9f), kAll);
         },
         0},
        {"a clear texel of a texture keeps what is under it",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, PixelView::Of(pierced), Color::white(),
                        kAll);
         },
         0},
        {"the rows of a texture that have no clear texel hide",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(0, 0, 16, 4), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 12, 16, 16), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 6, 16, 10), kWhole, {}, kHalfGreen, kAll);
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, PixelView::Of(pierced), Color::white(),
                        kAll);
         },
         2},
        {"the part of an opaque texture that has no clear texel hides",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(0, 0, 16, 3), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, PixelView::Of(pierced), Color::white(),
                        PixelBox{0, 0, 16, 4});
         },
         1},
        {"the rows an opaque draw leaves open are still drawn",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(1, 1, 15, 15), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 5, 16, 9), kWhole, PixelView::Of(opaque), Color::white(), kAll);
             r.DrawQuad(Corners(0, 0, 8, 16), kWhole, {}, kHalfGreen, kAll);
         },
         0},
        {"two opaque draws side by side hide what spans both",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(2, 2, 14, 14), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(0, 0, 8, 16), kWhole, {}, Color::blue(), kAll);
             r.DrawQuad(Corners(8, 0, 16, 16), kWhole, {}, Color::green(), kAll);
         },
         1},
        {"the opaque middle of a texture with clear sides hides what lies within it",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(5, 2, 11, 14), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(3, 2, 13, 6), kWhole, {}, kHalfGreen, kAll);
             // Its texels at four pixels each: the opaque ones cover x 4 to 12.
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, PixelView::Of(framed), Color::white(), kAll);
         },
         1},
        {"so does a mirrored one",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(4, 2, 12, 14), kWhole, {}, kHalfGreen, kAll);
             r.DrawQuad(Corners(3, 8, 12, 10), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(16, 0, 0, 16), kWhole, PixelView::Of(framed), Color::white(), kAll);
         },
         1},
        {"opaque draws apart in the same rows each hide what lies under them",
         [&](Rasterizer& r) {
             for (int x : {0, 6, 12}) {
                 r.DrawQuad(Corners(x + 1, 2, x + 3, 14), kWhole, {}, kHalfRed, kAll);
             }
             r.DrawQuad(Corners(3, 2, 7, 4), kWhole, {}, kHalfGreen, kAll);
             for (int x : {0, 6, 12})
                 r.DrawQuad(Corners(x, 0, x + 4, 16), kWhole, {}, Color::blue(), kAll);
         },
         3},
        {"a stencilled opaque draw hides nothing",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, kHalfRed, kAll);
             r.SetMaskPlane(leftHalf.data());
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::blue(), kAll);
             r.SetMaskPlane(nullptr);
             r.DrawQuad(Corners(4, 4, 12, 12), kWhole, {}, kHalfGreen, kAll);
         },
         0},
        {"a stencilled draw under an opaque one is hidden",
         [&](Rasterizer& r) {
             r.SetMaskPlane(leftHalf.data());
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, kHalfRed, kAll);
             r.SetMaskPlane(nullptr);
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::blue(), kAll);
         },
         1},
        {"a rotated opaque quad hides nothing",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad({Vector2(8, -4), Vector2(-4, 8), Vector2(8, 20), Vector2(20, 8)}, kWhole,
                        {}, Color::blue(), kAll);
             r.DrawTriangle({Vector2(0, 0), Vector2(16, 0), Vector2(0, 16)},
                            {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)}, {}, kHalfGreen, kAll);
         },
         0},
        {"a box clear hides what is under it, and what comes after shows over it",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(3, 3, 6, 6), kWhole, {}, kHalfRed, kAll);
             r.Clear(Color::white(), PixelBox{2, 2, 8, 8});
             r.DrawQuad(Corners(4, 4, 12, 12), kWhole, {}, kHalfGreen, kAll);
         },
         1},
        {"a whole clear drops the draws before it",
         [&](Rasterizer& r) {
             r.DrawQuad(Corners(3, 3, 6, 6), kWhole, {}, kHalfRed, kAll);
             r.Clear(Color(0.1f, 0.2f, 0.3f, 1.0f));
             r.DrawQuad(Corners(4, 4, 12, 12), kWhole, {}, kHalfGreen, kAll);
         },
         0},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        RenderTexture listedTarget(kSize, kSize, 0);
        RenderTexture directTarget(kSize, kSize, 0);
        Rasterizer listed(listedTarget);
        Rasterizer direct(directTarget);
        direct.SetListsEnabled(false);
        for (Rasterizer* into : {&listed, &direct}) {
            into->Clear(Color::black());
            into->BeginList();
            scene.draw(*into);
            into->EndList();
            into->Flush();
        }
        EXPECT_EQ(listedTarget.pixels(), directTarget.pixels());
        EXPECT_EQ(listed.lastLeftOut(), scene.leftOut);
    }
}

// A list draws with the textures as they are when it ends, so what it samples must stay;
// draws outside a list go to the target at once.
TEST(RasterizerListTest, DrawsWaitForTheEndOfTheListAndNotOutsideOne) {
    RenderTexture target(kSize, kSize, 0);
    Rasterizer pixels(target);
    pixels.Clear(Color::black());
    pixels.Flush();
    pixels.BeginList();
    pixels.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::red(), kAll);
    EXPECT_EQ(target.GetPixel(4, 4), Color::black());
    pixels.EndList();
    EXPECT_EQ(target.GetPixel(4, 4), Color::red());
    pixels.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::blue(), kAll);
    EXPECT_EQ(target.GetPixel(4, 4), Color::blue());
    // Flush draws a list still open.
    pixels.BeginList();
    pixels.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::green(), kAll);
    pixels.Flush();
    EXPECT_EQ(target.GetPixel(4, 4), Color::green());

    // Nested lists are one list: the outermost end draws it, and what its draws sample is held
    // until then.
    auto sampled = std::make_shared<int>(0);
    const std::weak_ptr<int> held = sampled;
    pixels.BeginList();
    pixels.BeginList();
    pixels.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::red(), kAll);
    pixels.HoldUntilDrawn(std::move(sampled));
    pixels.EndList();
    EXPECT_EQ(target.GetPixel(4, 4), Color::green());
    EXPECT_FALSE(held.expired());
    pixels.EndList();
    EXPECT_EQ(target.GetPixel(4, 4), Color::red());
    EXPECT_TRUE(held.expired());
    // Outside a list nothing waits: it is let go at once.
    auto after = std::make_shared<int>(0);
    const std::weak_ptr<int> unheld = after;
    pixels.HoldUntilDrawn(std::move(after));
    EXPECT_TRUE(unheld.expired());
}

// Two frames, and how many pixels the second one draws at the most when the target keeps the
// first (its draws clipped to the boxes that changed).
struct FramePair {
    std::string name;
    std::function<void(Rasterizer&)> first;
    std::function<void()> between;
    std::function<void(Rasterizer&)> second;
    Color secondClear;
    std::int64_t mostDrawn;
};

// A retained target that drew the first frame draws the second to the same bytes as drawing it
// on its own, and redraws only where the frames differ.
TEST(RasterizerRetainedTest, AKeptFrameRedrawsWhatChangedToTheBytesOfAWholeFrame) {
    engine::Texture2D picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            picture.SetPixel(x, y, Color(0.25f * x, 0.25f * y, 0.5f, 1.0f));
        }
    }
    const std::vector<std::uint8_t> glyph(4 * 4, 180);
    const auto back = [&](Rasterizer& r) {
        r.DrawQuad(Corners(0, 0, 16, 16), kWhole, PixelView::Of(picture), kHalfGreen, kAll);
    };
    const auto scene = [&](Color spot, float x) {
        return [&, spot, x](Rasterizer& r) {
            back(r);
            r.DrawQuad(Corners(x, 2, x + 4, 6), kWhole, {}, spot, kAll);
            r.DrawCoverage(glyph.data(), 4, 4, 4, 10, 13, Color::white(), kAll);
        };
    };
    const auto overlapping = [&](Color under) {
        return [&, under](Rasterizer& r) {
            back(r);
            r.DrawQuad(Corners(2, 2, 10, 10), kWhole, {}, under, kAll);
            r.DrawQuad(Corners(6, 6, 14, 14), kWhole, {}, kHalfGreen, kAll);
        };
    };
    const std::vector<FramePair> pairs{
        {"nothing changed", scene(kHalfRed, 2), [] {}, scene(kHalfRed, 2), Color::black(), 0},
        // The spot's box: the back and the new spot in it.
        {"a changed colour", scene(kHalfRed, 2), [] {}, scene(Color::blue(), 2), Color::black(),
         2 * 16},
        // The old place and the new one, each with the back.
        {"a moved draw clears its old place", scene(kHalfRed, 2), [] {}, scene(kHalfRed, 9),
         Color::black(), 3 * 16},
        {"a draw over a changed one is drawn over it again", overlapping(kHalfRed), [] {},
         overlapping(Color(0.0f, 0.0f, 1.0f, 0.5f)), Color::black(), 64 + 64 + 16},
        {"a texture changed in place", scene(kHalfRed, 2),
         [&] { picture.SetPixel(1, 1, Color::white()); }, scene(kHalfRed, 2), Color::black(),
         256 + 16 + 16},
        {"a draw gone", scene(kHalfRed, 2), [] {}, back, Color::black(), 2 * 16},
        {"draws in another order",
         [&](Rasterizer& r) {
             back(r);
             r.DrawQuad(Corners(2, 2, 10, 10), kWhole, {}, kHalfRed, kAll);
             r.DrawQuad(Corners(6, 6, 14, 14), kWhole, {}, kHalfGreen, kAll);
         },
         [] {},
         [&](Rasterizer& r) {
             back(r);
             r.DrawQuad(Corners(6, 6, 14, 14), kWhole, {}, kHalfGreen, kAll);
             r.DrawQuad(Corners(2, 2, 10, 10), kWhole, {}, kHalfRed, kAll);
         },
         Color::black(), 3 * 144},
        {"another clear colour", scene(kHalfRed, 2), [] {}, scene(kHalfRed, 2), Color::white(),
         256 + 16 + 16},
    };
    for (const FramePair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        RenderTexture keptTarget(kSize, kSize, 0);
        RenderTexture wholeTarget(kSize, kSize, 0);
        Rasterizer kept(keptTarget);
        kept.SetRetained(true);
        const auto frame = [](Rasterizer& into, Color clear,
                              const std::function<void(Rasterizer&)>& draw) {
            into.Clear(clear);
            into.BeginList();
            draw(into);
            into.EndList();
            into.Flush();
        };
        frame(kept, Color::black(), pair.first);
        pair.between();
        frame(kept, pair.secondClear, pair.second);
        Rasterizer whole(wholeTarget);
        frame(whole, pair.secondClear, pair.second);
        EXPECT_EQ(keptTarget.pixels(), wholeTarget.pixels());
        EXPECT_LE(kept.lastDrawnArea(), pair.mostDrawn);
    }
}

// A draw outside a list, or into a target that kept no frame, leaves nothing to compare with:
// the next frame is drawn whole.
TEST(RasterizerRetainedTest, ADrawOutsideAListMakesTheNextFrameWhole) {
    RenderTexture target(kSize, kSize, 0);
    Rasterizer pixels(target);
    pixels.SetRetained(true);
    const auto frame = [&] {
        pixels.Clear(Color::black());
        pixels.BeginList();
        pixels.DrawQuad(Corners(0, 0, 8, 8), kWhole, {}, kHalfRed, kAll);
        pixels.EndList();
        pixels.Flush();
    };
    frame();
    EXPECT_EQ(pixels.lastDrawnArea(), 64);
    frame();
    EXPECT_EQ(pixels.lastDrawnArea(), 0);
    pixels.DrawQuad(Corners(0, 0, 16, 16), kWhole, {}, Color::blue(), kAll);
    frame();
    EXPECT_EQ(pixels.lastDrawnArea(), 64);
    EXPECT_EQ(target.GetPixel(12, 12), Color::black());
}

}  // namespace
