/*
 * Draws small scenes of sprites and canvases through cameras and checks single pixels of the
 * result. The fixture's helpers choose sizes so that one world unit is one pixel, which lets each
 * expected position be worked out by hand. The tests cover sorting within one camera, a canvas
 * bound to a camera, and the full screen with several cameras and an overlay. Rendering is
 * triggered explicitly, after a frame has run on the finished scene.
 */
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::RenderTexture;
using engine::Vector2;
using engine::Vector3;

class CameraDrawingTest : public testsupport::UiTest {
public:
    // Looking along +z from z = -10; with a target of 2 * size pixels high, one world unit is
    // one pixel and the world origin the target's centre.
    Camera* MakeCamera(float size, std::shared_ptr<RenderTexture> target) {
        auto object = GameObject::Create("Camera");
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        Camera* camera = object->AddComponent<Camera>().get();
        camera->SetOrthographicSize(size);
        camera->SetBackgroundColor(Color::black());
        // A null target makes the camera draw to the screen.
        camera->SetTargetTexture(std::move(target));
        return camera;
    }

    engine::SpriteRenderer* MakeSprite(Vector3 at, float size, Color color, int order) {
        auto object = GameObject::Create("Card");
        object->transform()->SetPosition(at);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>().get();
        auto sprite = engine::Sprite::CreatePlaceholder("card", {size, size}, color);
        // The placeholder's texture is wrapped again with a centred pivot and one pixel per unit,
        // so that `size` is also the width in world units and `at` is the middle of the square.
        renderer->SetSprite(
            engine::Sprite::Create(sprite->texture(), sprite->rect(), {0.5f, 0.5f}, 1.0f));
        renderer->SetSortingOrder(order);
        return renderer;
    }

    engine::Canvas* MakeWorldCanvas(Vector3 at, Vector2 size, Color color, int order) {
        GameObject* object = MakeCanvas("World");
        auto* canvas = object->GetComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->SetSortingOrder(order);
        auto* rect = object->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetPosition(at);
        // The canvas itself shows nothing; this image of the same size gives it a visible face.
        MakeRect(object, "Face", size)->AddComponent<engine::Image>()->SetColor(color);
        return canvas;
    }
};

TEST_F(CameraDrawingTest, ACameraDrawsWorldCanvasesAndSpritesByOrder) {
    auto target = std::make_shared<RenderTexture>(100, 100, 24);
    Camera* camera = MakeCamera(50.0f, target);
    // The canvas spans x from -10 to 30, the blue sprite from -35 to -15 and the green one from 20
    // to 40. Only canvas and green sprite overlap, between 20 and 30.
    MakeWorldCanvas({10.0f, 0.0f, 0.0f}, {40.0f, 40.0f}, Color::red(), 1);
    MakeSprite({-25.0f, 0.0f, 0.0f}, 20.0f, Color::blue(), 0);
    engine::SpriteRenderer* over = MakeSprite({30.0f, 0.0f, 0.0f}, 20.0f, Color::green(), 2);
    RunFrames(1);
    camera->Render();
    EXPECT_EQ(target->GetPixel(50 + 10, 50), Color::red());
    EXPECT_EQ(target->GetPixel(50 - 25, 50), Color::blue());
    // At x = 27 both the canvas and the green sprite cover the pixel, and the sprite's order 2
    // beats the canvas's 1.
    EXPECT_EQ(target->GetPixel(50 + 27, 50), Color::green());
    EXPECT_EQ(target->GetPixel(5, 5), Color::black());

    // Now below the canvas. No frame runs before the next Render, so the new order must take
    // effect at once.
    over->SetSortingOrder(0);
    camera->Render();
    EXPECT_EQ(target->GetPixel(50 + 27, 50), Color::red());
    // A transparent tint shows what lies below, whatever the order.
    over->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Puts the sprite back on top, so that only its zero alpha can be the reason for the red
    // pixel.
    over->SetSortingOrder(5);
    camera->Render();
    EXPECT_EQ(target->GetPixel(50 + 27, 50), Color::red());
}

TEST_F(CameraDrawingTest, ACameraModeCanvasFillsTheCamerasTarget) {
    // With a half height of 50 and this shape, the camera sees 200 by 100 units, and the canvas
    // has to take on that size.
    auto target = std::make_shared<RenderTexture>(200, 100, 24);
    Camera* camera = MakeCamera(50.0f, target);
    GameObject* object = MakeCanvas("Share");
    auto* canvas = object->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // No size of its own: the anchors set below stretch it over the whole canvas.
    GameObject* full = MakeRect(object, "Back", {});
    auto* rect = full->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    full->AddComponent<engine::Image>()->SetColor(Color::green());
    // A badge in the upper right corner of whatever the canvas covers.
    GameObject* badge = MakeRect(object, "Badge", {20.0f, 20.0f});
    auto* badgeRect = badge->GetComponent<engine::RectTransform>();
    badgeRect->SetAnchorMin({1.0f, 1.0f});
    badgeRect->SetAnchorMax({1.0f, 1.0f});
    // Moves the centre 10 in from the corner, so the 20 by 20 badge ends flush with it and covers
    // x from 180 to 200 and y from 80 to 100.
    badgeRect->SetAnchoredPosition({-10.0f, -10.0f});
    badge->AddComponent<engine::Image>()->SetColor(Color::red());
    RunFrames(1);

    camera->Render();
    // The three corners without the badge. Together with the fourth they show that the canvas
    // reaches every edge of the target.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 99}}) {
        EXPECT_EQ(target->GetPixel(x, y), Color::green()) << x << "," << y;
    }
    EXPECT_EQ(target->GetPixel(199, 99), Color::red());
    EXPECT_EQ(target->GetPixel(175, 75), Color::green());

    // What the camera drew is what a read of its texture gives.
    engine::Texture2D picture(200, 100);
    // Chooses the texture that ReadPixels reads from. The setting is static, so it is reset to
    // null afterwards; otherwise later reads meant for the screen would still come from this
    // target.
    RenderTexture::SetActive(target);
    picture.ReadPixels({0.0f, 0.0f, 200.0f, 100.0f}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(picture.GetPixel(190, 90), Color::red());
    EXPECT_EQ(picture.GetPixel(10, 10), Color::green());
}

TEST_F(CameraDrawingTest, TheScreenShowsCamerasByDepthThenOverlays) {
    // The screen is 1920 pixels high, so a half height of 960 keeps one unit to one pixel.
    Camera* back = MakeCamera(960.0f, nullptr);
    back->SetBackgroundColor(Color::blue());
    Camera* front = MakeCamera(960.0f, nullptr);
    // Draws after the other camera. Its background stays black, so clearing a second time would
    // show up as a black corner.
    front->SetDepth(1.0f);
    MakeSprite({0.0f, 0.0f, 0.0f}, 200.0f, Color::green(), 0);
    GameObject* overlay = MakeCanvas("Overlay");
    MakeRect(overlay, "Top", {100.0f, 100.0f})
        ->AddComponent<engine::Image>()
        ->SetColor(Color::red());
    RunFrames(1);

    const std::shared_ptr<RenderTexture> frame = engine::ScreenCapture::RenderFrame();
    EXPECT_EQ(frame->width(), 1080);
    EXPECT_EQ(frame->height(), 1920);
    // The lowest camera clears; both draw the sprite; the overlay comes last.
    EXPECT_EQ(frame->GetPixel(10, 10), Color::blue());
    // The sprite reaches 100 pixels to each side of the centre and the overlay square 50, so 80 to
    // the right only the sprite is left. At the centre the overlay covers it.
    EXPECT_EQ(frame->GetPixel(540 + 80, 960), Color::green());
    EXPECT_EQ(frame->GetPixel(540, 960), Color::red());

    // Reads without an active texture read the screen.
    engine::Texture2D picture(4, 4);
    // The 4 by 4 window starts at (538, 958), so its pixel (1, 1) is the screen's (539, 959), well
    // inside the red square.
    picture.ReadPixels({538.0f, 958.0f, 4.0f, 4.0f}, 0, 0);
    EXPECT_EQ(picture.GetPixel(1, 1), Color::red());
}

}  // namespace
