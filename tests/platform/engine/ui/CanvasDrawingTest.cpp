/*
 * Renders small UI scenes and checks the colours of single pixels or counts of lit ones. The
 * fixture makes a canvas, and tests put images, texts and masks under it or on canvases of their
 * own. At turns a position relative to the canvas centre into a screen pixel, and Shot renders a
 * frame on first use and then keeps it. A test that changes the scene must therefore call Again
 * before it samples again, or it would still see the old picture.
 */
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SoftMask.h"
#include "platform/engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;

// Screen pixels of a point given from the canvas centre (the canvas covers the 1080 x 1920
// screen, one unit a pixel).
constexpr int kCentreX = 540;
constexpr int kCentreY = 960;

// A texture whose border `border` pixels wide is `edge` and whose inside is `inside`.
std::shared_ptr<engine::Sprite> FramedSprite(int size, int border, Color edge, Color inside) {
    auto texture = engine::Object::Make<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Counts in from all four sides. With size 30 and border 10, pixels 0 to 9 and 20 to
            // 29 are edge and 10 to 19 are inside; a border of 0 leaves no edge at all.
            const bool onEdge =
                x < border || y < border || x >= size - border || y >= size - border;
            texture->SetPixel(x, y, onEdge ? edge : inside);
        }
    }
    const auto b = static_cast<float>(border);
    // The frame's width is also given as the sprite's border on all four sides, so a sliced image
    // cuts exactly where the colours change.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, size, size), {0.5f, 0.5f}, 100.0f,
                                  {b, b, b, b});
}

class CanvasDrawingTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }

    Image* MakeImage(GameObject* parent, Vector2 size, Vector2 position, Color color) {
        auto* image = MakeRect(parent, "Image", size, position)->AddComponent<Image>().get();
        image->SetColor(color);
        return image;
    }

    // The screen as the next frame shows it.
    Color Shot(int x, int y) {
        // Rendering is slow next to reading a pixel, and some tests read tens of thousands of
        // them, so all reads between two calls of Again share one frame. The frame is run first so
        // that pending layout and component updates are in the picture.
        if (!frame) {
            RunFrames(1);
            frame = engine::ScreenCapture::RenderFrame();
        }
        return frame->GetPixel(x, y);
    }
    // From the canvas centre.
    Color At(float x, float y) {
        // Positive y is up: checks for a top edge use positive offsets. Fractions are cut off
        // toward zero, so At(-50, 0) reads pixel 490, 960.
        return Shot(kCentreX + static_cast<int>(x), kCentreY + static_cast<int>(y));
    }
    // Only drops the kept picture; the next Shot or At renders the new one.
    void Again() { frame = nullptr; }

    GameObject* canvas = nullptr;
    std::shared_ptr<engine::RenderTexture> frame;
};

void ExpectColor(Color actual, Color expected, const std::string& what) {
    // The slack of one and a half steps of 8-bit colour allows for rounding: 0.5 is 127.5 of 255
    // and may be stored as 127 or 128.
    EXPECT_TRUE(Color::Approximately(actual, expected, 1.5f / 255.0f))
        << what << ": " << actual.r << " " << actual.g << " " << actual.b << " " << actual.a;
}

TEST_F(CanvasDrawingTest, ShowsTheTintedColourAtTheCentre) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    // No border, so the sprite is one flat grey.
    auto textured = FramedSprite(8, 0, grey, grey);
    auto placeholder = engine::Sprite::CreatePlaceholder("box", {8.0f, 8.0f}, grey);
    auto decoded = engine::Object::Make<engine::Texture2D>(0, 0);
    // The bytes of the encoded PNG are copied into the string that LoadImage takes. The texture
    // starts at 0 x 0 and is used below as 8 x 8, so loading has to give it the picture's size.
    ASSERT_TRUE(decoded->LoadImage([&] {
        const auto png = textured->texture()->EncodeToPNG();
        return std::string(png.begin(), png.end());
    }()));
    auto fromPng = engine::Sprite::Create(decoded, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
    auto tinted = engine::Object::Make<engine::Material>("UI/Tinted");
    tinted->SetColor(Color(1.0f, 0.0f, 1.0f, 1.0f));
    struct Case {
        const char* name;
        std::shared_ptr<engine::Sprite> sprite;
        std::shared_ptr<engine::Material> material;
        Color color;
        Color shown;
    };
    // The shown colour is the product of sprite, image colour and material colour, channel by
    // channel. Grey 0.5 times red gives 0.5, 0, 0; under the magenta material a white image gives
    // 0.5, 0, 0.5. Without a sprite the image colour shows unchanged.
    for (const Case& c : {
             Case{"no sprite", nullptr, nullptr, Color(0.2f, 0.4f, 0.6f, 1.0f),
                  Color(0.2f, 0.4f, 0.6f, 1.0f)},
             Case{"texture", textured, nullptr, Color::red(), Color(0.5f, 0.0f, 0.0f, 1.0f)},
             Case{"decoded PNG", fromPng, nullptr, Color::blue(), Color(0.0f, 0.0f, 0.5f, 1.0f)},
             Case{"placeholder", placeholder, nullptr, Color::green(),
                  Color(0.0f, 0.5f, 0.0f, 1.0f)},
             Case{"material", textured, tinted, Color::white(), Color(0.5f, 0.0f, 0.5f, 1.0f)},
         }) {
        Image* image = MakeImage(canvas, {100.0f, 100.0f}, {}, c.color);
        image->SetSprite(c.sprite);
        image->SetMaterial(c.material);
        Again();
        ExpectColor(At(0, 0), c.shown, c.name);
        // The image reaches 50 units from the centre, so 60 is background and must have stayed
        // black.
        ExpectColor(At(60, 0), Color::black(), c.name);
        // Removed at once, or the next case would be drawn together with this image.
        engine::Object::DestroyImmediate(image->gameObject());
    }
}

TEST_F(CanvasDrawingTest, TheRendererTintAndCanvasGroupAlphaMultiply) {
    Image* image = MakeImage(canvas, {100.0f, 100.0f}, {}, Color::white());
    // The group sits on the canvas and so acts on the image below it. White at half alpha over the
    // black background gives 0.5 in each channel.
    canvas->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    ExpectColor(At(0, 0), Color(0.5f, 0.5f, 0.5f, 1.0f), "half alpha");

    // The tint's alpha of 0.5 multiplies the group's 0.5 to 0.25, and its red leaves nothing of
    // green and blue, hence 0.25, 0, 0.
    image->SetCanvasRendererColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    Again();
    ExpectColor(At(0, 0), Color(0.25f, 0.0f, 0.0f, 1.0f), "with a half red tint");
}

TEST_F(CanvasDrawingTest, ASlicedBorderKeepsItsSizeWhenStretched) {
    // 30 pixels with a 10 pixel red frame, drawn 300 x 100 (the sprite's 100 pixels per unit
    // match the canvas's): the frame stays 10 wide on every side.
    Image* image = MakeImage(canvas, {300.0f, 100.0f}, {}, Color::white());
    image->SetSprite(FramedSprite(30, 10, Color::red(), Color::blue()));
    image->SetType(Image::Type::Sliced);
    // The image spans -150 to 150, so the left border is -150 to -140. The samples at -145 and
    // -135 lie on either side of its inner edge; a border stretched with the image would be 100
    // wide and turn the second one red.
    ExpectColor(At(-145, 0), Color::red(), "left border");
    ExpectColor(At(-135, 0), Color::blue(), "inside the left border");
    ExpectColor(At(144, 0), Color::red(), "right border");
    ExpectColor(At(0, 45), Color::red(), "top border");
    ExpectColor(At(0, 35), Color::blue(), "below the top border");
    ExpectColor(At(0, 0), Color::blue(), "centre");

    // Leaves out the middle piece only, so the background shows at the centre while the frame
    // stays.
    image->SetFillCenter(false);
    Again();
    ExpectColor(At(0, 0), Color::black(), "no centre");
    ExpectColor(At(-145, 0), Color::red(), "border without a centre");
}

TEST_F(CanvasDrawingTest, TiledImagesRepeatAndPreservedAspectsLeaveBands) {
    // 20 pixels, the left half red: 20 canvas units a tile.
    auto texture = engine::Object::Make<engine::Texture2D>(20, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) texture->SetPixel(x, y, x < 10 ? Color::red() : Color::blue());
    }
    auto halves = engine::Sprite::Create(texture, engine::Rect(0, 0, 20, 20), {0.5f, 0.5f});
    Image* tiled = MakeImage(canvas, {100.0f, 20.0f}, {}, Color::white());
    tiled->SetSprite(halves);
    tiled->SetType(Image::Type::Tiled);
    for (int tile = 0; tile < 5; ++tile) {
        // 100 units hold five tiles, starting at -50, -30, -10, 10 and 30. The samples at 5 and 15
        // units into a tile fall in the middle of its red and its blue half.
        const float left = -50.0f + 20.0f * static_cast<float>(tile);
        ExpectColor(At(left + 5, 0), Color::red(), "left of tile " + std::to_string(tile));
        ExpectColor(At(left + 15, 0), Color::blue(), "right of tile " + std::to_string(tile));
    }

    // A 2:1 sprite in a square keeps its aspect: bands above and below, centred.
    auto wide = engine::Sprite::Create(texture, engine::Rect(0, 0, 20, 10), {0.5f, 0.5f});
    // Placed 400 up so that it does not touch the tiled image. The 20 x 10 sprite fits the 200
    // square as 200 x 100, which leaves bands of 50 above and below: 45 from its centre is still
    // picture, 55 is band.
    Image* kept = MakeImage(canvas, {200.0f, 200.0f}, {0.0f, 400.0f}, Color::white());
    kept->SetSprite(wide);
    kept->SetPreserveAspect(true);
    Again();
    ExpectColor(At(-50, 400), Color::red(), "inside, left");
    ExpectColor(At(50, 400 + 45), Color::blue(), "inside, right, near the top");
    ExpectColor(At(0, 400 + 55), Color::black(), "band above");
    ExpectColor(At(0, 400 - 55), Color::black(), "band below");
}

TEST_F(CanvasDrawingTest, AFilledImageShowsItsFillAmount) {
    Image* image = MakeImage(canvas, {400.0f, 400.0f}, {}, Color::white());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    // A quarter of 400 is 100, so the fill covers -200 to -100 and the samples at -105 and -95
    // enclose its end.
    ExpectColor(At(-195, 0), Color::white(), "left quarter");
    ExpectColor(At(-105, 0), Color::white(), "end of the left quarter");
    ExpectColor(At(-95, 0), Color::black(), "past the quarter");

    image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    Again();
    ExpectColor(At(195, 0), Color::white(), "right quarter");
    ExpectColor(At(-195, 0), Color::black(), "left, filled from the right");

    // A quarter turn from the top, clockwise: the upper right quadrant.
    image->SetFillMethod(Image::FillMethod::Radial360);
    // The origin is a plain int taken from an enum that belongs to the fill method, so it is set
    // anew after the method changes; the value for the right side of a horizontal fill would mean
    // something else here.
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    image->SetFillAmount(0.25f);
    Again();
    ExpectColor(At(100, 100), Color::white(), "upper right");
    for (const Vector2 off : {Vector2(-100, 100), Vector2(-100, -100), Vector2(100, -100)}) {
        ExpectColor(At(off.x, off.y), Color::black(), "other quadrants");
    }
    // The same quarter turn from the top now sweeps the other way and fills the upper left.
    image->SetFillClockwise(false);
    Again();
    ExpectColor(At(-100, 100), Color::white(), "upper left, anticlockwise");
    ExpectColor(At(100, 100), Color::black(), "upper right, anticlockwise");
}

TEST_F(CanvasDrawingTest, TextDrawsInsideItsRectAndNotOutsideAMask) {
    GameObject* box = MakeRect(canvas, "Box", {400.0f, 100.0f});
    auto* label = MakeRect(box, "Label", {400.0f, 100.0f})->AddComponent<engine::Text>().get();
    label->SetFont(testsupport::DejaVuSans());
    label->SetFontSize(60);
    label->SetText("HHHH HHHH");
    label->SetColor(Color::white());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    RunFrames(1);
    // Counts the bright pixels of a screen area; the end coordinates are not included. The glyphs
    // are white on black, so the red channel alone is enough.
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += Shot(x, y).r > 0.5f ? 1 : 0;
        }
        return count;
    };
    const int inside = lit(kCentreX - 200, kCentreY - 50, kCentreX + 200, kCentreY + 50);
    EXPECT_GT(inside, 2000);
    // The larger area holds the label's rect with a margin of 60 on every side. An equal count
    // means that no bright pixel lies in that margin.
    EXPECT_EQ(lit(kCentreX - 260, kCentreY - 110, kCentreX + 260, kCentreY + 110), inside);

    // A mask half the width clips the glyphs to its rect.
    box->GetComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
    label->rectTransform()->SetSizeDelta({400.0f, 100.0f});
    // The mask takes its shape from this image. The image itself is hidden by the next call, as
    // its white area would otherwise be counted as lit text.
    box->AddComponent<Image>();
    box->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    Again();
    const int masked = lit(kCentreX - 100, kCentreY - 50, kCentreX + 100, kCentreY + 50);
    EXPECT_GT(masked, 0);
    EXPECT_LT(masked, inside);
    // Again compared with a larger area: nothing bright may be left outside the mask's 200 x 100.
    EXPECT_EQ(lit(kCentreX - 260, kCentreY - 110, kCentreX + 260, kCentreY + 110), masked);
}

TEST_F(CanvasDrawingTest, TextWithoutAFontDrawsWithTheDefaultFontOnceOneIsSet) {
    auto* label = MakeRect(canvas, "Label", {400.0f, 100.0f})->AddComponent<engine::Text>().get();
    label->SetFontSize(60);
    label->SetText("HHHH");
    label->SetColor(Color::white());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto lit = [&] {
        int count = 0;
        for (int y = kCentreY - 50; y < kCentreY + 50; ++y) {
            for (int x = kCentreX - 200; x < kCentreX + 200; ++x) count += Shot(x, y).r > 0.5f;
        }
        return count;
    };
    RunFrames(1);
    EXPECT_EQ(lit(), 0) << "the metrics-only stand-in draws nothing";

    // The label is not touched after this, so it must take up the new default by itself when the
    // next frame is drawn.
    engine::Text::SetDefaultFont(testsupport::DejaVuSans());
    Again();
    EXPECT_GT(lit(), 1000);
}

TEST_F(CanvasDrawingTest, OverflowingTextDrawsOutsideARectOfNoSize) {
    // The rect has no width and no height, so whatever is drawn lies outside it. With centred
    // alignment the text surrounds the canvas centre, where the pixels are counted.
    auto* label = MakeRect(canvas, "Label", {})->AddComponent<engine::Text>().get();
    label->SetFont(testsupport::DejaVuSans());
    label->SetFontSize(60);
    label->SetText("HH");
    label->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    int lit = 0;
    for (int y = kCentreY - 40; y < kCentreY + 40; ++y) {
        for (int x = kCentreX - 60; x < kCentreX + 60; ++x) lit += Shot(x, y).r > 0.5f ? 1 : 0;
    }
    EXPECT_GT(lit, 500);

    // Truncated, no line fits a rect of no height.
    label->SetVerticalOverflow(engine::Text::VerticalWrapMode::Truncate);
    // The kept frame still shows the overflowing text and has to be dropped before the checks for
    // black.
    Again();
    EXPECT_EQ(Shot(kCentreX - 30, kCentreY), Color::black());
    EXPECT_EQ(Shot(kCentreX + 30, kCentreY), Color::black());
}

TEST_F(CanvasDrawingTest, RichTextRunsAndTheOutlineHaveTheirColours) {
    auto* label = MakeRect(canvas, "Label", {600.0f, 100.0f})->AddComponent<engine::Text>().get();
    label->SetFont(testsupport::DejaVuSans());
    label->SetFontSize(80);
    label->SetText("<color=red>HH</color><color=#0000FF>HH</color>");
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    RunFrames(1);
    auto count = [&](int x0, int x1, auto test) {
        int found = 0;
        for (int y = kCentreY - 50; y < kCentreY + 50; ++y) {
            for (int x = x0; x < x1; ++x) found += test(Shot(x, y)) ? 1 : 0;
        }
        return found;
    };
    // The limits are strict so that just the nearly pure pixels count; glyph edges blended with
    // the black background belong to neither colour.
    auto red = [](Color c) { return c.r > 0.9f && c.b < 0.1f; };
    auto blue = [](Color c) { return c.b > 0.9f && c.r < 0.1f; };
    // The text is left aligned, so it starts at the rect's left edge, 300 left of the centre.
    // Adding the measured width of the first "HH" gives the place where red ends and blue begins.
    const int split = kCentreX - 300 + static_cast<int>(label->font()->MeasureLine("HH", 80.0f));
    EXPECT_GT(count(kCentreX - 300, split, red), 500);
    EXPECT_EQ(count(kCentreX - 300, split, blue), 0);
    EXPECT_GT(count(split, kCentreX + 300, blue), 500);
    EXPECT_EQ(count(split, kCentreX + 300, red), 0);

    label->SetText("HH");
    label->SetColor(Color::white());
    label->SetOutlineColor(Color::green());
    label->SetOutlineDistance({3.0f, -3.0f});
    Again();
    // White glyphs are strong in green as well, so the limit on red is what separates the outline
    // from the letters.
    auto green = [](Color c) { return c.g > 0.9f && c.r < 0.1f; };
    EXPECT_GT(count(kCentreX - 300, kCentreX + 300, green), 50);

    // A label faded out takes its outline with it.
    label->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    Again();
    EXPECT_EQ(count(kCentreX - 300, kCentreX + 300, green), 0);
    // The label is still fully transparent here; the outline returns because it no longer follows
    // the label's alpha.
    label->SetOutlineUseGraphicAlpha(false);
    Again();
    EXPECT_GT(count(kCentreX - 300, kCentreX + 300, green), 50) << "an outline of its own alpha";
}

TEST_F(CanvasDrawingTest, TheHigherSortingOrderShowsOverTheOther) {
    struct Case {
        int redOrder;
        int blueOrder;
        Color shown;
    };
    for (const Case& c : {Case{1, 0, Color::red()}, Case{0, 1, Color::blue()},
                          // A tie: the canvas enabled later is in front.
                          Case{0, 0, Color::blue()}}) {
        // Red is always made before blue, which is what decides the tie in the last case.
        GameObject* red = MakeCanvas("Red");
        GameObject* blue = MakeCanvas("Blue");
        red->GetComponent<engine::Canvas>()->SetSortingOrder(c.redOrder);
        blue->GetComponent<engine::Canvas>()->SetSortingOrder(c.blueOrder);
        MakeImage(red, {200.0f, 200.0f}, {}, Color::red());
        // Shifted by 50, blue covers -50 to 150 and red -100 to 100. Both cover the centre, while
        // -90 is red in all cases and shows that the lower canvas is still drawn.
        MakeImage(blue, {200.0f, 200.0f}, {50.0f, 0.0f}, Color::blue());
        Again();
        ExpectColor(At(0, 0), c.shown, "overlap");
        ExpectColor(At(-90, 0), Color::red(), "red alone");
        // Both canvases go before the next case, or they would take part in its sorting.
        engine::Object::DestroyImmediate(red);
        engine::Object::DestroyImmediate(blue);
    }

    // Inside one canvas, later siblings are in front; a nested canvas with its own order
    // sorts by that order.
    MakeImage(canvas, {200.0f, 200.0f}, {}, Color::red());
    GameObject* nested = MakeRect(canvas, "Nested", {200.0f, 200.0f});
    auto nestedCanvas = nested->AddComponent<engine::Canvas>();
    MakeImage(nested, {200.0f, 200.0f}, {}, Color::green());
    MakeImage(canvas, {200.0f, 200.0f}, {}, Color::blue());
    Again();
    ExpectColor(At(0, 0), Color::blue(), "last sibling");
    // Until now the nested canvas was stacked like an ordinary sibling between red and blue.
    // Overriding with order 5 lifts its green image over the outer canvas, though blue is the
    // later sibling.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(5);
    Again();
    ExpectColor(At(0, 0), Color::green(), "nested canvas with a higher order");
}

TEST_F(CanvasDrawingTest, RectMasksClipAndHiddenObjectsDrawNothing) {
    GameObject* viewport = MakeRect(canvas, "Viewport", {200.0f, 200.0f});
    auto mask = viewport->AddComponent<engine::RectMask2D>();
    // The third value trims the right side: of the viewport's -100 to 100 only -100 to 0 stays
    // visible. The content is larger than the viewport, so where it ends on screen is the mask's
    // doing.
    mask->SetPadding({0.0f, 0.0f, 100.0f, 0.0f});
    Image* content = MakeImage(viewport, {600.0f, 600.0f}, {}, Color::white());
    ExpectColor(At(-50, 0), Color::white(), "inside the mask");
    ExpectColor(At(50, 0), Color::black(), "in the padding");
    ExpectColor(At(-150, 0), Color::black(), "outside the mask");

    // Soft edges fade in over the softness.
    mask->SetSoftness({40.0f, 0.0f});
    Again();
    ExpectColor(At(-50, 0), Color::white(), "past the soft edges");
    // The fade runs over 40 units from the left edge at -100 to -60. At -80 half of it is done, at
    // -99 about 1/40, and at -50 the image is at full strength.
    EXPECT_NEAR(At(-80, 0).r, 0.5f, 0.03f) << "half way through the soft edge";
    EXPECT_LT(At(-99, 0).r, 0.05f) << "at the edge";
    mask->SetSoftness({});

    // The child stays under the viewport but ignores its mask, so its 600 width shows again at
    // -150.
    content->SetMaskable(false);
    Again();
    ExpectColor(At(-150, 0), Color::white(), "not maskable");

    // Switching off the parent hides the child as well, even one that ignores the mask.
    viewport->SetActive(false);
    Again();
    ExpectColor(At(-50, 0), Color::black(), "inactive");
}

TEST_F(CanvasDrawingTest, MaskShapesStencilTheirChildren) {
    // A 4 x 4 mask picture: the left column transparent, the next one half transparent.
    auto texture = engine::Object::Make<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Alpha by column is 0, 0.5, 1, 1. The colour is white throughout, so differences on
            // screen come from alpha alone.
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, x == 0 ? 0.0f : x == 1 ? 0.5f : 1.0f));
        }
    }
    auto shape = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    GameObject* holder = MakeRect(canvas, "Holder", {400.0f, 400.0f});
    auto* maskImage = holder->AddComponent<Image>().get();
    maskImage->SetSprite(shape);
    auto mask = holder->AddComponent<engine::Mask>();
    mask->SetShowMaskGraphic(false);
    MakeImage(holder, {600.0f, 600.0f}, {}, Color::red());
    // Columns of 100 units: transparent, half, opaque, opaque.
    ExpectColor(At(-150, 0), Color::black(), "where the mask is transparent");
    // An ordinary mask knows only in or out: half alpha counts as in, and the child shows in full
    // red rather than at half strength.
    ExpectColor(At(-50, 0), Color::red(), "where the mask is half transparent");
    ExpectColor(At(100, 0), Color::red(), "where the mask is opaque");
    ExpectColor(At(250, 0), Color::black(), "outside the mask");

    // A soft mask weighs by the shape's alpha, and an inverted one the other way round.
    engine::Object::DestroyImmediate(mask.get());
    engine::Object::DestroyImmediate(maskImage);
    auto soft = holder->AddComponent<engine::SoftMask>();
    soft->SetSprite(shape);
    Again();
    ExpectColor(At(-150, 0), Color::black(), "soft, transparent");
    ExpectColor(At(-50, 0), Color(0.5f, 0.0f, 0.0f, 1.0f), "soft, half");
    ExpectColor(At(100, 0), Color::red(), "soft, opaque");
    // Fully inverted, the weight becomes one minus the alpha: the clear column shows red and the
    // opaque ones black.
    soft->SetInvertMask(1.0f);
    Again();
    ExpectColor(At(-150, 0), Color::red(), "inverted, transparent");
    ExpectColor(At(100, 0), Color::black(), "inverted, opaque");
}

TEST_F(CanvasDrawingTest, ARawImageShowsItsUvRect) {
    auto texture = engine::Object::Make<engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::blue());
    auto* raw = MakeRect(canvas, "Raw", {100.0f, 100.0f})->AddComponent<engine::RawImage>().get();
    raw->SetTexture(texture);
    // Two texels over 100 units make 50 each, so the samples at -25 and 25 sit in the middle of
    // one texel.
    ExpectColor(At(-25, 0), Color::red(), "left texel");
    ExpectColor(At(25, 0), Color::blue(), "right texel");
    // The rect starts at u = 0.5 and is 0.5 wide, so the blue texel alone is spread over the whole
    // image and the left sample turns blue.
    raw->SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
    Again();
    ExpectColor(At(-25, 0), Color::blue(), "right half only");
}

// The tutorial's dim layer: a raw image whose material is an inverted mask shows its colour
// where its texture is clear and lets through what is behind where the texture is opaque.
TEST_F(CanvasDrawingTest, AnInvertedMaskShowsItsColourWhereItsTextureIsClear) {
    MakeImage(canvas, {200.0f, 100.0f}, {}, Color::green());
    auto texture = engine::Object::Make<engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color(1.0f, 1.0f, 1.0f, 0.0f));
    texture->SetPixel(1, 0, Color::white());
    auto* raw = MakeRect(canvas, "Dim", {200.0f, 100.0f})->AddComponent<engine::RawImage>().get();
    raw->SetTexture(texture);
    // Black at half alpha: over the green image it leaves 0, 0.5, 0 where it is drawn, and pure
    // green where the mask lets the background through.
    raw->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    raw->SetMaterial(engine::Object::Make<engine::Material>("UI/InvertedMask"));
    ExpectColor(At(-50, 0), Color(0.0f, 0.5f, 0.0f, 1.0f), "dimmed where clear");
    ExpectColor(At(50, 0), Color::green(), "the hole");

    // The inverted picture is made once while the texture stays, so that a kept frame finds the
    // layer where it was; new holes make a new one.
    const auto made = raw->derivedPicture().pixels;
    const std::uint64_t version = raw->derivedPicture().version;
    ASSERT_NE(made, nullptr);
    Again();
    // The colour is not needed; the call is there to render a new frame after Again, in which the
    // picture could have been made anew.
    At(0, 0);
    EXPECT_EQ(raw->derivedPicture().pixels, made);
    EXPECT_EQ(raw->derivedPicture().version, version);
    EXPECT_NE(version, texture->contentVersion()) << "the picture's contents are not the texture's";
    // The two texels swap their alpha. The texture object stays the same, so the change has to be
    // noticed by its contents for the hole to move to the left half.
    texture->SetPixel(0, 0, Color::white());
    texture->SetPixel(1, 0, Color(1.0f, 1.0f, 1.0f, 0.0f));
    Again();
    ExpectColor(At(-50, 0), Color::green(), "the hole moved");
    ExpectColor(At(50, 0), Color(0.0f, 0.5f, 0.0f, 1.0f), "dimmed where it was");
    EXPECT_NE(raw->derivedPicture().version, version);
}

}  // namespace
