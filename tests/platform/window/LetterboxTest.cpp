/*
 * Checks how a 1080 x 1920 screen is fitted into a window and how points cross between the two.
 * One table of window sizes and expected pictures drives both the fitting test and the mapping
 * test, so a new row must satisfy both. The last test takes points outside the picture, where the
 * plain mapping gives nothing and the clamped one gives the nearest edge.
 */
#include "platform/window/Letterbox.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Vector2;
using window::Letterbox;

constexpr float kPixel = 0.01f;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct FitCase {
    const char* name;
    int windowWidth;
    int windowHeight;
    Letterbox::Area picture;
};

// A portrait 1080 x 1920 screen in windows of every shape.
const FitCase kFits[] = {
    {"the screen's own size", 1080, 1920, {0, 0, 1080, 1920}},
    {"half the size, no bars", 540, 960, {0, 0, 540, 960}},
    {"a wide window: bars left and right", 1000, 960, {230, 0, 540, 960}},
    {"a tall window: bars above and below", 540, 1200, {0, 120, 540, 960}},
    {"larger than the screen: scaled up", 2160, 4000, {0, 80, 2160, 3840}},
    {"an odd size: rounded, centred", 777, 333, {295, 0, 187, 333}},
    {"the smallest window", 0, -5, {0, 0, 1, 1}},
};

// The smaller ratio sets the scale: for 777 x 333 it is 333 / 1920, so the width is 187.3, rounded
// to 187, and x = (777 - 187) / 2 = 295. A window of 0 x -5 still gets a picture of 1 x 1.
TEST(LetterboxTest, FitsTheScreenAtItsAspectInTheMiddleOfTheWindow) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(c.name);
        const Letterbox box(1080, 1920, c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.picture().x, c.picture.x);
        EXPECT_EQ(box.picture().y, c.picture.y);
        EXPECT_EQ(box.picture().width, c.picture.width);
        EXPECT_EQ(box.picture().height, c.picture.height);
    }
}

TEST(LetterboxTest, MapsThePicturesCornersAndCentreToTheScreensBothWays) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(c.name);
        const Letterbox box(1080, 1920, c.windowWidth, c.windowHeight);
        const auto& p = box.picture();
        const float left = static_cast<float>(p.x);
        const float top = static_cast<float>(p.y);
        const float right = left + p.width;
        const float bottom = top + p.height;
        // The window's top left is the screen's top left: the screen counts from the bottom.
        const std::optional<Vector2> topLeft = box.ToScreen({left, top});
        ASSERT_TRUE(topLeft.has_value());
        ExpectNear(*topLeft, {0.0f, 1920.0f}, kPixel);
        const std::optional<Vector2> centre =
            box.ToScreen({(left + right) / 2, (top + bottom) / 2});
        ASSERT_TRUE(centre.has_value());
        ExpectNear(*centre, {540.0f, 960.0f}, kPixel);
        // This corner is checked from screen to window only, because ToScreen counts the right and
        // bottom edges as outside. Each axis needs its own scale: 1080 * 333 / 1920 = 187.3 would
        // miss the edge of the rounded 187 pixel picture.
        ExpectNear(box.ToWindow({1080.0f, 0.0f}), {right, bottom}, kPixel);
        // A point of the screen, there and back.
        const Vector2 point(123.5f, 1700.25f);
        const std::optional<Vector2> back = box.ToScreen(box.ToWindow(point));
        ASSERT_TRUE(back.has_value());
        // One window pixel is this many screen pixels.
        ExpectNear(*back, point, 1e-3f * 1920.0f / p.height);
    }
}

TEST(LetterboxTest, PointsInTheBarsAreOffTheScreenOrTakenToItsEdge) {
    // Bars 230 pixels wide on either side of a half-size picture.
    const Letterbox box(1080, 1920, 1000, 960);
    // The picture takes x from 230 up to but not including 770, and y from 0 up to but not
    // including 960.
    EXPECT_FALSE(box.ToScreen({229.9f, 480.0f}).has_value());
    EXPECT_FALSE(box.ToScreen({770.0f, 480.0f}).has_value());
    EXPECT_FALSE(box.ToScreen({500.0f, -1.0f}).has_value());
    EXPECT_FALSE(box.ToScreen({500.0f, 960.0f}).has_value());
    EXPECT_TRUE(box.ToScreen({230.0f, 0.0f}).has_value());
    // Each axis is clamped on its own: in (500, 2000) x is on the picture and gives (500 - 230) *
    // 2 = 540, while y lies below it and becomes 0.
    ExpectNear(box.ToScreenClamped({10.0f, 480.0f}), {0.0f, 960.0f}, kPixel);
    ExpectNear(box.ToScreenClamped({990.0f, -50.0f}), {1080.0f, 1920.0f}, kPixel);
    ExpectNear(box.ToScreenClamped({500.0f, 2000.0f}), {540.0f, 0.0f}, kPixel);
    // On the picture, clamping changes nothing.
    ExpectNear(box.ToScreenClamped({300.0f, 100.0f}), *box.ToScreen({300.0f, 100.0f}), kPixel);
}

}  // namespace
