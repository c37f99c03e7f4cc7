/*
 * Checks how scale mode, match mode, screen size and dpi combine into a canvas's scale factor, and
 * that the root rect is resized to suit. In the table-driven test the screen is set first, then a
 * canvas with a scaler is built and read back without a frame being run. The second test adds no
 * scaler and shows that a later screen change waits for the next frame.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

class CanvasScalerTest : public testsupport::UiTest {};

TEST_F(CanvasScalerTest, ScaleFactorFollowsTheModeAndTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        // 0 follows the width ratio and 1 the height ratio; Expand and Shrink pick a ratio
        // themselves.
        float matchWidthOrHeight;
        // A 2160 x 1920 screen has the ratios 2 and 1 to the reference. A match of 0.5 averages
        // their base 2 logarithms, (1 + 0) / 2, which gives 2^0.5 = 1.41421356 and not the plain
        // mean of 1.5.
        float expected;
    };
    // Reference 1080 x 1920 unless the mode ignores it.
    const Case cases[] = {
        {"constant pixel size", 1080, 1920, 0, CanvasScaler::ScaleMode::ConstantPixelSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {"width match on a wider screen", 2160, 3000, 0,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2.0f},
        {"height match", 2160, 3840 / 2, 0, CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.0f},
        {"halfway blends logarithmically", 2160, 1920, 0,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f},
        {"expand takes the smaller ratio", 2160, 1920, 0,
         CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0,
         1.0f},
        {"shrink takes the larger ratio", 2160, 1920, 0,
         CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0,
         2.0f},
        {"physical size from the dpi", 1080, 1920, 192,
         CanvasScaler::ScaleMode::ConstantPhysicalSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2.0f},
        {"physical size without a dpi", 1080, 1920, 0,
         CanvasScaler::ScaleMode::ConstantPhysicalSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        Screen::SetDpi(c.dpi);
        auto* object = MakeCanvas(c.name);
        auto* scaler = object->AddComponent<CanvasScaler>().get();
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
        scaler->SetUiScaleMode(c.mode);
        const Canvas* canvas = object->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
        // The root rect covers the screen in canvas units.
        const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
        // Multiplying by the factor leads back to pixels: at factor 2 a 2160 pixel wide screen is
        // 1080 units wide.
        EXPECT_NEAR(rect->rect().width * c.expected, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(rect->rect().height * c.expected, static_cast<float>(c.height), 1e-2f);
        const auto corners = rect->GetWorldCorners();
        // World corners are in screen pixels, whatever the factor: corner 0 is the lower left,
        // corner 2 the upper right.
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(CanvasScalerTest, RootCanvasFollowsAScreenChangeInTheLayoutStep) {
    auto* object = MakeCanvas();
    const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
    Screen::SetResolution(720, 1280);
    // The rect still has its old width here, because the new resolution is taken up when a frame
    // runs.
    EXPECT_FLOAT_EQ(rect->rect().width, 1080.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(rect->rect().width, 720.0f);
    EXPECT_FLOAT_EQ(rect->rect().height, 1280.0f);
}

}  // namespace
