#include "platform/window/DesktopWindow.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/input/Input.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using window::DesktopWindow;

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
// Drawn without its alpha: the window shows it opaque.
constexpr Rgba kClearBlue{0, 0, 255, 0};
constexpr Rgba kBlue{0, 0, 255, 255};

// A window without a display: SDL's dummy video driver draws with its software renderer into
// memory, so that what a window shows can be read back.
class DesktopWindowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_VIDEODRIVER");
        EngineTest::TearDown();
    }

    static std::unique_ptr<DesktopWindow> Open(int screenWidth, int screenHeight, int width = 0,
                                               int height = 0) {
        DesktopWindow::Settings settings;
        settings.title = "test";
        settings.screenWidth = screenWidth;
        settings.screenHeight = screenHeight;
        settings.width = width;
        settings.height = height;
        return DesktopWindow::Open(settings);
    }

    // A frame as the renderer leaves it: rows from the bottom; `rows[0]` is the top one.
    static std::shared_ptr<engine::RenderTexture> Frame(int width, const std::vector<Rgba>& rows) {
        const int height = static_cast<int>(rows.size());
        auto frame = engine::Object::Make<engine::RenderTexture>(width, height, 24);
        std::uint8_t* pixels = frame->MutablePixels();
        for (int y = 0; y < height; ++y) {
            const Rgba& colour = rows[static_cast<std::size_t>(height - 1 - y)];
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < 4; ++c) pixels[((y * width) + x) * 4 + c] = colour[c];
            }
        }
        return frame;
    }

    static Rgba Shown(const std::vector<std::uint8_t>& pixels, int width, int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};

TEST_F(DesktopWindowTest, OpensAtTheScreensAspectInMostOfTheDisplay) {
    // The dummy display is 1024 x 768: a portrait phone screen fits its height.
    const auto opened = Open(1080, 1920);
    EXPECT_EQ(opened->height(), 691);
    EXPECT_EQ(opened->width(), 389);
    // A screen smaller than the display opens at its own size.
    opened->Close();
    EXPECT_EQ(Open(300, 200)->width(), 300);
}

TEST_F(DesktopWindowTest, ShowsTheFrameUprightAndLetterboxed) {
    const auto shown = Open(2, 4, 30, 20);
    // 2 x 4 in 30 x 20: five times the size, 10 x 20 in the middle, bars of 10 either side.
    shown->Present(*Frame(2, {kClearBlue, kGreen, kGreen, kRed}));
    const std::vector<std::uint8_t> pixels = shown->ReadShown();
    ASSERT_EQ(pixels.size(), 30u * 20u * 4u);
    EXPECT_EQ(Shown(pixels, 30, 15, 1), kBlue);
    EXPECT_EQ(Shown(pixels, 30, 15, 10), kGreen);
    EXPECT_EQ(Shown(pixels, 30, 15, 18), kRed);
    EXPECT_EQ(Shown(pixels, 30, 11, 18), kRed);
    for (const int x : {0, 9, 20, 29}) {
        EXPECT_EQ(Shown(pixels, 30, x, 10), kBlack) << x;
    }
}

TEST_F(DesktopWindowTest, TheWindowsEventsReachTheEnginesInput) {
    const auto shown = Open(2, 4, 30, 20);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 14;
    press.button.y = 2;
    SDL_PushEvent(&press);
    ASSERT_TRUE(shown->PumpEvents());
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.9f, 3.5f));
}

TEST_F(DesktopWindowTest, AFrameOfANewSizeIsTheInputsNewScreen) {
    const auto shown = Open(2, 4, 30, 20);
    shown->Present(*Frame(4, {kRed, kRed}));
    EXPECT_EQ(shown->input().letterbox().screenWidth(), 4);
    EXPECT_EQ(shown->input().letterbox().screenHeight(), 2);
    // 4 x 2 in 30 x 20: 30 x 15, bars of 2 above and below.
    EXPECT_EQ(shown->input().letterbox().picture().y, 2);
    const std::vector<std::uint8_t> pixels = shown->ReadShown();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(Shown(pixels, 30, 15, 0), kBlack);
    EXPECT_EQ(Shown(pixels, 30, 15, 10), kRed);
}

TEST_F(DesktopWindowTest, ClosingTheWindowEndsIt) {
    const auto shown = Open(2, 4, 30, 20);
    // One window at a time.
    EXPECT_THROW(Open(2, 4, 30, 20), std::runtime_error);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(shown->PumpEvents());
    EXPECT_FALSE(shown->isOpen());
    EXPECT_FALSE(shown->PumpEvents());
    shown->Present(*Frame(2, {kRed, kRed, kRed, kRed}));
    EXPECT_TRUE(shown->ReadShown().empty());
    EXPECT_EQ(shown->width(), 0);
    // Its place is free again.
    EXPECT_TRUE(Open(2, 4, 30, 20)->isOpen());
}

TEST_F(DesktopWindowTest, NoDisplayIsAClearError) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        Open(2, 4);
        FAIL() << "opened a window without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("can't open the window"), std::string::npos)
            << error.what();
    }
}

}  // namespace
