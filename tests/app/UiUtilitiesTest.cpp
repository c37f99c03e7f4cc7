/*
 * Tests small helpers for the interface: counting a rect's corners on screen, choosing how the
 * canvas scales, sharing a screenshot, and writing numbers as JSON text. The share tests set up a
 * Juggler object and a camera, and step frames because the picture is made after the call returns.
 * The picture can be checked in two forms, the texture handed to the callback and the PNG on disk.
 * The number tests need no engine and use no fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/DoubleJsonConverter.h"
#include "app/FloatJsonConverter.h"
#include "app/ShareUtils.h"
#include "app/UiRectUtil.h"
#include "app/UiScaler.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/Value.h"
#include "support/UiTestHelpers.h"

namespace kestrune {
namespace {

class UiUtilitiesTest : public testsupport::UiTest {};

TEST_F(UiUtilitiesTest, VisibilityCountsCornersOnScreen) {
    auto* canvas = MakeCanvas();
    // The screen is 1080 x 1920; a 200 x 200 rect centred on the right edge.
    auto* halfOff = MakeRect(canvas, "HalfOff", {200, 200}, {540, 0});
    auto* inside = MakeRect(canvas, "Inside", {200, 200});
    RunFrames(1);
    const auto& halfRect = *halfOff->GetComponent<engine::RectTransform>();
    const auto& insideRect = *inside->GetComponent<engine::RectTransform>();

    // The rect spans x from 440 to 640 around the centre and the screen ends at 540, so the two
    // left corners are inside and the two right ones outside. Two corners are enough for visible,
    // but not for fully visible.
    EXPECT_EQ(UiRectUtil::CountCornersVisibleFrom(halfRect, nullptr), 2);
    EXPECT_TRUE(UiRectUtil::IsVisibleFrom(halfRect, nullptr));
    EXPECT_FALSE(UiRectUtil::IsFullyVisibleFrom(halfRect, nullptr));
    EXPECT_TRUE(UiRectUtil::IsFullyVisibleFrom(insideRect, nullptr));

    // Its place has not changed, so it is the inactive object alone that makes it invisible.
    inside->SetActive(false);
    EXPECT_FALSE(UiRectUtil::IsVisibleFrom(insideRect, nullptr));
}

TEST_F(UiUtilitiesTest, ScalerMatchesWidthOnTallScreens) {
    auto* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>().get();
    auto* uiScaler = canvas->AddComponent<UiScaler>().get();
    uiScaler->Init(scaler);
    int changes = 0;
    auto subscription = uiScaler->OnRectDimensionsChanged.Subscribe([&] { ++changes; });

    struct Case {
        int width, height;
        float match;
        bool wide;
    };
    // Height over width is about 2.22 in the first case and 1.78 in the second, and the limit lies
    // between. Match 0 scales by width and 1 by height. IsWide is static, so it tells the state of
    // the latest update.
    for (const Case& c : {Case{1080, 2400, 0.0f, false}, Case{1080, 1920, 1.0f, true}}) {
        engine::Screen::SetResolution(c.width, c.height);
        uiScaler->OnRectTransformDimensionsChange();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.height;
        EXPECT_EQ(UiScaler::IsWide(), c.wide);
    }
    // The engine also reports the canvas's own resize after a resolution change.
    EXPECT_GE(changes, 2);
}

TEST_F(UiUtilitiesTest, ShareWritesThePictureAtTheEndOfTheFrame) {
    auto hub = engine::GameObject::Create("Juggler");
    hub->AddComponent<vornhald::Juggler>();
    vornhald::Juggler::Execute();
    auto cameraObject = engine::GameObject::Create("ShareCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>().get();

    std::shared_ptr<engine::Texture2D> picture;
    ShareUtils::NativeShareWithScreenshot(
        "unused", "Look", camera, [&](auto texture) { picture = texture; }, nullptr);
    EXPECT_EQ(picture, nullptr);
    // The null check above and this wait show that the capture is not done inside the call. The
    // callback holds the picture variable by reference, so that variable has to live until it has
    // run.
    RunFrames(2);

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 1062);
    EXPECT_EQ(picture->height(), 1416);
    // Half of the height, 1416 / 2 = 708, so one world unit covers one pixel of the picture. The
    // camera still has this size after the share, while its target texture is null.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 708.0f);
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(persistentPath() / "Share.png"));
}

TEST_F(UiUtilitiesTest, ThePictureShowsTheCardWhereTheLayoutPutsIt) {
    auto hub = engine::GameObject::Create("Juggler");
    hub->AddComponent<vornhald::Juggler>();
    vornhald::Juggler::Execute();
    auto cameraObject = engine::GameObject::Create("ShareCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>().get();
    camera->SetBackgroundColor(engine::Color::black());
    // The share canvas in the camera's screen-space mode, the card left of and above its
    // centre; the card's picture is red above and blue below.
    engine::GameObject* canvas = MakeCanvas("ShareCanvas");
    auto* shareCanvas = canvas->GetComponent<engine::Canvas>();
    shareCanvas->SetWorldCamera(camera);
    shareCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    auto art = engine::Object::Make<engine::Texture2D>(2, 2);
    // Pixels run from the bottom row up, so the two blues are the lower half and the two reds the
    // upper.
    art->SetPixels({engine::Color::blue(), engine::Color::blue(), engine::Color::red(),
                    engine::Color::red()});
    auto* card = MakeRect(canvas, "Card", {400, 600}, {-200, 100});
    card->AddComponent<engine::Image>()->SetSprite(
        engine::Sprite::Create(art, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}));
    RunFrames(1);

    std::shared_ptr<engine::Texture2D> handed;
    ShareUtils::NativeShareWithScreenshot(
        "unused", "Look", camera, [&](auto texture) { handed = texture; }, nullptr);
    RunFrames(2);
    ASSERT_NE(handed, nullptr);

    std::ifstream file(persistentPath() / "Share.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // Takes its size from the file, so the size checks below are about the PNG itself and not
    // about a size given here.
    engine::Texture2D picture(0, 0);
    ASSERT_TRUE(picture.LoadImage(bytes));
    ASSERT_EQ(picture.width(), ShareUtils::_shareWidth);
    ASSERT_EQ(picture.height(), ShareUtils::_shareHeight);
    // The picture's centre is the canvas centre: 531, 708.
    EXPECT_EQ(picture.GetPixel(531 - 200, 708 + 100 + 150), engine::Color::red());
    // Canvas units map one to one to pixels, with y upwards. The card's centre is at x 531 - 200 =
    // 331, y 708 + 100 = 808, and it covers x 131 to 531, y 508 to 1108. The samples 150 above and
    // below the centre fall in the middle of the red and blue halves.
    EXPECT_EQ(picture.GetPixel(531 - 200, 708 + 100 - 150), engine::Color::blue());
    EXPECT_EQ(picture.GetPixel(531 + 200, 708), engine::Color::black());
    // x is 121, ten pixels left of the card's edge at 131, so a card drawn clearly too wide would
    // show here.
    EXPECT_EQ(picture.GetPixel(531 - 200 - 210, 708 + 100), engine::Color::black());
    EXPECT_EQ(handed->GetPixel(531 - 200, 708 + 100 + 150), engine::Color::red());
}

// No exponent in either direction and no needless point or zero: 1E+20 is written out in full and
// 0.0 becomes 0.
TEST(NumberConverters, WritePlainDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c :
         {Case{1E-05, "0.00001"}, Case{1.5, "1.5"}, Case{-0.25, "-0.25"},
          Case{1E+20, "100000000000000000000"}, Case{0.0, "0"}, Case{123456.789, "123456.789"}}) {
        EXPECT_EQ(DoubleJsonConverter::Write(c.value), c.text) << c.value;
    }
    // The float's own shortest digits; widened to double first, 0.1f would read
    // 0.10000000149011612.
    EXPECT_EQ(FloatJsonConverter::Write(0.1f), "0.1");
    EXPECT_EQ(FloatJsonConverter::Write(1E-05f), "0.00001");
    EXPECT_THROW(DoubleJsonConverter::Read(json::Value(1.0)), std::logic_error);
    // The double goes through the converter, while the integer 2 stays 2.
    EXPECT_EQ(json::Dump(json::Value::array({1E-05, 2}), DoubleJsonConverter::Writer()),
              "[0.00001,2]");
}

}  // namespace
}  // namespace kestrune
