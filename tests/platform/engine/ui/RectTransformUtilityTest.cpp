#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

// A canvas at half scale (reference 2160 x 3840 on the 1080 x 1920 screen) with a 200 x 100
// panel 300 canvas units right of the centre, seen without a camera and through one.
class RectTransformUtilityTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        canvasObject = MakeCanvas();
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>().get();
        scaler->SetReferenceResolution({2160.0f, 3840.0f});
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        panel = dynamic_cast<RectTransform*>(
            MakeRect(canvasObject, "Panel", {200.0f, 100.0f}, {300.0f, 0.0f})->transform());
        auto cameraObject = engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({-4.0f, 7.0f, -10.0f});
        camera = cameraObject->AddComponent<Camera>().get();
    }

    void UseCamera() {
        auto* canvas = canvasObject->GetComponent<engine::Canvas>();
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    }

    engine::GameObject* canvasObject = nullptr;
    RectTransform* panel = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RectTransformUtilityTest, ScreenAndLocalPointsMatchWithAndWithoutACamera) {
    for (bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "camera" : "overlay");
        if (withCamera) UseCamera();
        const Camera* eventCamera = withCamera ? camera : nullptr;
        // Panel centre: 540 + 0.5 * 300 = 690 across, 960 up.
        const Vector2 centre =
            RectTransformUtility::WorldToScreenPoint(eventCamera, panel->position());
        ExpectNear(centre, {690.0f, 960.0f});
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
            panel, {740.0f, 985.0f}, eventCamera, local));
        ExpectNear(local, {100.0f, 50.0f});
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {740.0f, 985.0f},
                                                                       eventCamera));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {741.0f, 960.0f},
                                                                        eventCamera));
        // World corners through the camera land on the same screen pixels.
        const auto corners = panel->GetWorldCorners();
        ExpectNear(RectTransformUtility::WorldToScreenPoint(eventCamera, corners[0]),
                   {640.0f, 935.0f});
    }
}

TEST_F(RectTransformUtilityTest, CameraProjectionRoundTrips) {
    const Vector3 world{1.5f, -2.0f, 3.0f};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 13.0f, 1e-4f);
    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
    // The camera's own position is the screen's centre.
    const Vector3 middle = camera->WorldToScreenPoint({-4.0f, 7.0f, 0.0f});
    EXPECT_NEAR(middle.x, 540.0f, 1e-3f);
    EXPECT_NEAR(middle.y, 960.0f, 1e-3f);
}

}  // namespace
