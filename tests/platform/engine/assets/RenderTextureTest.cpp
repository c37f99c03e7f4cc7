/*
 * Exercises render textures as pooled temporaries and as camera targets. The pool test follows one
 * texture through taking, releasing and taking again. The camera test renders a plain background
 * into a target, then copies it through the active render texture into an ordinary one.
 */
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Camera.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using engine::RenderTexture;

class RenderTextureTest : public testsupport::UiTest {};

TEST_F(RenderTextureTest, TemporaryTexturesAreReusedFromThePool) {
    auto first = RenderTexture::GetTemporary(150, 100, 24);
    EXPECT_EQ(first->width(), 150);
    EXPECT_EQ(first->height(), 100);
    EXPECT_FALSE(RenderTexture::IsFreeTemporary(first.get()));
    // The test keeps its own pointer, so the comparisons below are made against a live object.
    RenderTexture::ReleaseTemporary(first);
    EXPECT_TRUE(RenderTexture::IsFreeTemporary(first.get()));
    EXPECT_EQ(RenderTexture::GetTemporary(150, 100, 24), first);
    EXPECT_NE(RenderTexture::GetTemporary(150, 100, 0), first);
}

TEST_F(RenderTextureTest, ReleasingATextureThatIsNotTemporaryIsAnError) {
    auto own = engine::Object::Make<RenderTexture>(8, 8, 0);
    RenderTexture::ReleaseTemporary(own);
    EXPECT_FALSE(RenderTexture::IsFreeTemporary(own.get()));
    // back() on an empty list is undefined, so the test must stop here if nothing was logged.
    ASSERT_FALSE(logged().empty());
    EXPECT_EQ(logged().back().type, engine::LogType::Error);
}

TEST_F(RenderTextureTest, CameraRendersIntoItsTargetAndPixelsCanBeRead) {
    auto target = RenderTexture::GetTemporary(4, 2);
    auto cameraObject = engine::GameObject::Create("Capture");
    auto* camera = cameraObject->AddComponent<engine::Camera>().get();
    camera->SetBackgroundColor(engine::Color::red());
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->pixelWidth(), 4);
    camera->Render();
    // (3, 1) is the far corner of a 4 by 2 target, so the clear has to reach the last pixel.
    EXPECT_EQ(target->GetPixel(3, 1), engine::Color::red());

    // ReadPixels takes its source from the active render texture, so this must come first. The
    // setting is static, and is put back to null after the read.
    RenderTexture::SetActive(target);
    auto picture = engine::Object::Make<engine::Texture2D>(4, 2);
    picture->ReadPixels(engine::Rect(0, 0, 4, 2), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(picture->GetPixel(0, 0), engine::Color::red());
    EXPECT_EQ(picture->GetPixel(3, 1), engine::Color::red());
}

}  // namespace
