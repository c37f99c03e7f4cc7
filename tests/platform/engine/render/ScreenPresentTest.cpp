/*
 * Checks that the screen picture kept from frame to frame, and redrawn only where something
 * changed, stays byte for byte equal to a frame rendered whole. The fixture builds one scene and
 * keeps raw pointers to the parts that change later. The test first brings the kept picture up to
 * date with that scene, then makes one change at a time; after each, a helper runs a frame, takes
 * both pictures and stores the area redrawn. Every step starts from the scene and the kept picture
 * that the one before it left, so their order matters.
 */
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/PngEncoder.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::ScreenCapture;
using engine::Vector2;

// A picture of `size` texels with some transparent ones, as sprites and masks have.
std::shared_ptr<engine::Texture2D> Pattern(int size) {
    auto texture = engine::Object::Make<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The clear case is tested first and wins where both rules match: (0, 5) gives 0
            // because its sum is 5, although its product 0 divides by 3. (3, 1) gives 0.5 and (1,
            // 1) gives 1.
            const float alpha = (x + y) % 5 == 0 ? 0.0f : (x * y) % 3 == 0 ? 0.5f : 1.0f;
            texture->SetPixel(
                x, y,
                Color(static_cast<float>(x) / size, 0.4f, static_cast<float>(y) / size, alpha));
        }
    }
    return texture;
}

std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture) {
    // Read before the pointer is moved away below. The width serves for both sides, so the texture
    // has to be square.
    const auto size = static_cast<float>(texture->width());
    return engine::Sprite::Create(std::move(texture), engine::Rect(0, 0, size, size), {0.5f, 0.5f});
}

// A screen whose parts change from frame to frame as a running client's do: a camera's picture
// under the overlay, a banner that slides and fades (what a tween does each frame), a label
// whose text changes, and a window (a dim layer, a masked panel with a picture and a label, the
// tutorial's inverted dim layer) that opens and closes.
class ScreenPresentTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        // Needed before the first Label call, which hands this font to its text.
        font = testsupport::DejaVuSans();
        auto cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>().get();
        camera->SetOrthographicSize(960.0f);
        camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
        GameObject* world = MakeCanvas("World");
        world->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        world->GetComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 600.0f});
        world->GetComponent<engine::RectTransform>()->SetPosition({0.0f, 300.0f, 0.0f});
        MakeRect(world, "Face", {600.0f, 600.0f})->AddComponent<Image>()->SetColor(Color::green());

        canvas = MakeCanvas();
        // Half transparent: the camera's picture shows through.
        MakeRect(canvas, "Backdrop", {1080.0f, 1920.0f})
            ->AddComponent<Image>()
            ->SetColor(Color(0.5f, 0.3f, 0.2f, 0.5f));
        banner = MakeRect(canvas, "Banner", {400.0f, 120.0f}, {-300.0f, -600.0f});
        banner->AddComponent<Image>()->SetSprite(SpriteOf(Pattern(16)));
        // Fading goes through the group's alpha, so the colour of the banner's Image stays as it
        // is.
        bannerGroup = banner->AddComponent<engine::CanvasGroup>().get();
        label = Label(canvas, {0.0f, 800.0f}, "Energy 10/10");

        window = MakeRect(canvas, "Window", {1080.0f, 1920.0f});
        window->AddComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
        GameObject* panel = MakeRect(window, "Panel", {700.0f, 500.0f});
        panel->AddComponent<Image>()->SetSprite(SpriteOf(Pattern(8)));
        panel->AddComponent<engine::Mask>();
        // 200 units wider than the panel, so the mask has something to cut off.
        MakeRect(panel, "Picture", {900.0f, 300.0f})
            ->AddComponent<Image>()
            ->SetSprite(SpriteOf(Pattern(32)));
        Label(panel, {0.0f, 180.0f}, "You won!");
        // A child of the window rather than of the panel, so it is not among the mask's children.
        auto* dim = MakeRect(window, "Hider", {1080.0f, 600.0f}, {0.0f, -600.0f})
                        ->AddComponent<engine::RawImage>()
                        .get();
        dim->SetTexture(Pattern(12));
        dim->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
        dim->SetMaterial(engine::Object::Make<engine::Material>("UI/InvertedMask"));
        // Closed at first: the opening step then brings in the dim layer, the panel and the
        // inverted layer all in one frame.
        window->SetActive(false);
    }

    engine::Text* Label(GameObject* parent, Vector2 at, const std::string& text) {
        auto* shown =
            MakeRect(parent, "Label", {600.0f, 100.0f}, at)->AddComponent<engine::Text>().get();
        shown->SetFont(font);
        shown->SetFontSize(56);
        shown->SetColor(Color::white());
        shown->SetAlignment(engine::TextAnchor::MiddleCenter);
        shown->SetText(text);
        return shown;
    }

    // Moves relative to the current place, so slides add up: the three steps of the test leave the
    // banner (18, 12) from where it began.
    void Slide(Vector2 by) {
        auto* rect = banner->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(rect->anchoredPosition() + by);
    }

    // The kept picture after the next frame; false (with the frame named) when it differs from
    // the frame drawn whole.
    bool PresentMatchesWhole(const std::string& what) {
        // Lets the change just made go through a frame before either picture is taken.
        RunFrames(1);
        // Copied out before the whole frame is rendered, so the comparison uses the bytes as they
        // were presented.
        const std::vector<std::uint8_t> kept = ScreenCapture::PresentFrame().pixels();
        const std::shared_ptr<engine::RenderTexture> whole = ScreenCapture::RenderFrame();
        // Read after RenderFrame, so the areas the test expects also rely on a whole render
        // leaving this number alone.
        presented = ScreenCapture::lastPresentedArea();
        EXPECT_EQ(kept.size(), whole->pixels().size()) << what;
        // Returned rather than asserted, so the caller decides whether a mismatch ends the test or
        // only marks a step as failed.
        return kept == whole->pixels();
    }

    std::shared_ptr<engine::Font> font;
    engine::Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    GameObject* banner = nullptr;
    engine::CanvasGroup* bannerGroup = nullptr;
    engine::Text* label = nullptr;
    GameObject* window = nullptr;
    // Area redrawn for the latest PresentMatchesWhole call; it means nothing before the first one.
    std::int64_t presented = 0;
};

TEST_F(ScreenPresentTest, KeptFramesAreTheBytesOfWholeFramesAndRedrawOnlyWhatChanged) {
    // 2073600 pixels, so a small step must redraw fewer than 518400. That limit stays the same
    // after the screen becomes 720 by 1280.
    const std::int64_t screen = 1080 * 1920;
    ASSERT_TRUE(PresentMatchesWhole("the first frame"));
    // At least a screen, not exactly one, which leaves room for pixels that several draws cover.
    EXPECT_GE(presented, screen);
    ASSERT_TRUE(PresentMatchesWhole("nothing changed"));
    EXPECT_EQ(presented, 0);

    struct Step {
        const char* what;
        std::function<void()> change;
        // Whether the kept picture redraws less than a screen for it.
        bool small;
    };
    const Step steps[] = {
        {"the banner slides",
         [&] {
             Slide({24.0f, 6.0f});
         },
         true},
        {"the banner fades", [&] { bannerGroup->SetAlpha(0.6f); }, true},
        {"both",
         [&] {
             Slide({24.0f, 6.0f});
             bannerGroup->SetAlpha(0.3f);
         },
         true},
        {"the label's text", [&] { label->SetText("Energy 9/10"); }, true},
        {"the label's colour", [&] { label->SetColor(Color::yellow()); }, true},
        {"the window opens", [&] { window->SetActive(true); }, false},
        {"nothing under the open window", [] {}, true},
        {"the label under the window", [&] { label->SetText("Energy 8/10"); }, true},
        {"the camera's picture", [&] { camera->SetBackgroundColor(Color::red()); }, false},
        {"the window closes", [&] { window->SetActive(false); }, false},
        {"the screen's size", [] { engine::Screen::SetResolution(720, 1280); }, false},
        {"the banner after the resize",
         [&] {
             Slide({-30.0f, 0.0f});
         },
         true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(PresentMatchesWhole(step.what)) << step.what;
        // Steps not marked small are held only to equal bytes; nothing is claimed about their
        // area.
        if (step.small) {
            EXPECT_LT(presented, screen / 4) << step.what;
        }
    }

    // Screenshots come from the kept picture: the same PNG as the frame drawn whole.
    label->SetText("Energy 7/10");
    // No PresentFrame follows this text change, so the capture itself has to bring the kept
    // picture up to date.
    RunFrames(1);
    const std::shared_ptr<engine::RenderTexture> whole = ScreenCapture::RenderFrame();
    EXPECT_EQ(ScreenCapture::CaptureAsPNG(),
              engine::PngEncoder::EncodeBottomUp(whole->width(), whole->height(), whole->pixels()));
}

}  // namespace
