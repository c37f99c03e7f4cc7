#include "core/juggler/Juggler.h"
#include "core/rendering/RtSnapshot.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RawImage.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace vornhald::rendering {
namespace {

using engine::RenderTexture;

class RtSnapshotTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<Juggler>();
        Juggler::Execute();
        cameraObject = engine::GameObject::Create("SnapshotCamera");
        camera = cameraObject->AddComponent<engine::Camera>().get();
        canvas = MakeCanvas();
    }

    engine::RawImage* MakeImage(engine::Vector2 size) {
        return MakeRect(canvas, "Picture", size)->AddComponent<engine::RawImage>().get();
    }

    std::shared_ptr<RenderTexture> TextureOf(const engine::RawImage& image) {
        return std::dynamic_pointer_cast<RenderTexture>(image.texture());
    }

    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<engine::GameObject> cameraObject;
    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(RtSnapshotTest, TheTextureIsTheImageSizeTimesTheScaleTruncatedAndTheImageStartsHidden) {
    struct Case {
        engine::Vector2 size;
        float scale;
        int width;
        int height;
    };
    for (const Case& c : {Case{{300, 200}, 0.5f, 150, 100}, Case{{301, 200}, 0.3f, 90, 60},
                          Case{{100, 50}, 2.0f, 200, 100}}) {
        SCOPED_TRACE(c.scale);
        auto* image = MakeImage(c.size);
        RtSnapshot snapshot(camera, image, c.scale);
        EXPECT_FALSE(image->enabled());
        const auto texture = TextureOf(*image);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        EXPECT_EQ(texture->depth(), 24);
        EXPECT_FALSE(RenderTexture::IsFreeTemporary(texture.get()));
        EXPECT_EQ(snapshot.TargetCam(), camera);
        EXPECT_EQ(snapshot.RawImage(), image);
        snapshot.Dispose();
    }
}

TEST_F(RtSnapshotTest, TheCameraRendersIntoTheTextureForOneFrameThenTheCallbackRuns) {
    auto* image = MakeImage({300, 200});
    RtSnapshot snapshot(camera, image, 0.5f);
    int calls = 0;
    snapshot.CaptureFrame([&] {
        ++calls;
        EXPECT_EQ(camera->targetTexture(), nullptr) << "the camera is back on the screen";
    });
    EXPECT_EQ(camera->targetTexture(), TextureOf(*image));
    EXPECT_EQ(calls, 0);

    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RtSnapshotTest, WithoutACallbackTheCameraStillGoesBackToTheScreen) {
    RtSnapshot snapshot(camera, MakeImage({300, 200}), 0.5f);
    snapshot.CaptureFrame({});
    EXPECT_NE(camera->targetTexture(), nullptr);
    RunFrames(1);
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

TEST_F(RtSnapshotTest, DisposeHidesTheImageWithoutATextureAndReturnsTheTextureToThePool) {
    auto* image = MakeImage({300, 200});
    RtSnapshot snapshot(camera, image, 0.5f);
    const auto texture = TextureOf(*image);
    image->SetEnabled(true);

    snapshot.Dispose();
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->texture(), nullptr);
    EXPECT_TRUE(RenderTexture::IsFreeTemporary(texture.get()));
    EXPECT_EQ(snapshot.RawImage(), nullptr);
    EXPECT_EQ(snapshot.TargetCam(), nullptr);

    const auto freeBefore = RenderTexture::freeTemporaryCount();
    snapshot.Dispose();
    EXPECT_EQ(RenderTexture::freeTemporaryCount(), freeBefore);
}

TEST_F(RtSnapshotTest, DisposingDuringACaptureTakesTheCameraOffTheReturnedTexture) {
    RtSnapshot snapshot(camera, MakeImage({300, 200}), 0.5f);
    int calls = 0;
    snapshot.CaptureFrame([&] { ++calls; });
    snapshot.Dispose();
    EXPECT_EQ(camera->targetTexture(), nullptr);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RtSnapshotTest, ADestroyedCameraDoesNotStopTheCallback) {
    RtSnapshot snapshot(camera, MakeImage({300, 200}), 0.5f);
    int calls = 0;
    snapshot.CaptureFrame([&] { ++calls; });
    engine::Object::DestroyImmediate(cameraObject.get());
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vornhald::rendering
