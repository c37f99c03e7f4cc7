/*
 * Checks the crossfade of an image to a new sprite through a temporary child laid over it. The
 * child fades in with the new sprite while the image fades out; on completion the image takes the
 * sprite over and the child goes. Killing the tween also removes the child, but leaves the old
 * sprite and skips the callback. The fixture steps 0.01 s a frame, so a duration converts directly
 * into frames.
 */
#include "ui/widgets/ImageDOCrossfade.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweener.h"

#include "WidgetTemplate.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace uitest {
namespace {

using kestrune::ui::ImageDOCrossfade;

class ImageDOCrossfadeTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetStep(0.01f);
        auto* object = MakeRect(MakeCanvas(), "Icon", {100, 100});
        image = object->AddComponent<engine::Image>().get();
        image->SetSprite(TestSprite("from"));
        image->SetPreserveAspect(true);
        // A start below full alpha lets the tests see that the fade sets its own alphas.
        ImageDOCrossfade::SetAlpha(image, 0.8f);
    }

    engine::Transform* Child() const {
        // The child's name holds the image's instance id, which ties it to this image. Null means
        // that no crossfade child is present.
        return image->transform()->Find(fmt::format("TempCloneChild_{}", image->GetInstanceID()));
    }

    engine::Image* image = nullptr;
    std::shared_ptr<engine::Sprite> to = TestSprite("to");
};

TEST_F(ImageDOCrossfadeTest, SetAlphaKeepsTheColour) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ImageDOCrossfade::SetAlpha(image, 0.25f);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
    EXPECT_FLOAT_EQ(ImageDOCrossfade::GetAlpha(image), 0.25f);
}

TEST_F(ImageDOCrossfadeTest, ChildCoversTheImageAndTakesOverHalfWay) {
    ImageDOCrossfade::DOCrossfadeImage(image, to, 1.0f, nullptr);
    engine::Transform* child = Child();
    ASSERT_NE(child, nullptr);
    auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
    auto* childImage = child->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(childImage, nullptr);
    // Anchors at opposite corners with a zero size delta stretch the child over the whole parent,
    // whatever its size.
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
    EXPECT_TRUE(childImage->preserveAspect());
    EXPECT_EQ(childImage->sprite(), to);
    EXPECT_FLOAT_EQ(childImage->color().a, 0.0f);

    RunFrames(50);  // half-way, with the default out-quad ease
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so the child is at 0.75 and the image at
    // 0.25. The image therefore fades from 1: from the fixture's 0.8 it would be at 0.2, outside
    // the tolerance.
    EXPECT_NEAR(image->color().a, 0.25f, 0.02f);
    EXPECT_NEAR(childImage->color().a, 0.75f, 0.02f);
}

TEST_F(ImageDOCrossfadeTest, CompletionShowsTheNewPictureAndRemovesTheChild) {
    int completed = 0;
    ImageDOCrossfade::DOCrossfadeImage(image, to, 0.2f, [&completed] { ++completed; });
    // 0.2 s is 20 frames; one more absorbs rounding in the summed steps.
    RunFrames(21);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(image->sprite(), to);
    // The image ends fully opaque, not at the 0.8 it had before.
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(Child(), nullptr);
}

TEST_F(ImageDOCrossfadeTest, KillingRemovesTheChildWithoutCompleting) {
    bool completed = false;
    auto tween =
        ImageDOCrossfade::DOCrossfadeImage(image, to, 1.0f, [&completed] { completed = true; });
    RunFrames(10);
    tween->Kill();
    // The frame after the kill leaves time for a removal that is carried out at the end of a
    // frame.
    RunFrames(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Child(), nullptr);
    EXPECT_NE(image->sprite(), to);
}

TEST_F(ImageDOCrossfadeTest, AChildOfTheSameNameIsReused) {
    ImageDOCrossfade::DOCrossfadeImage(image, to, 1.0f, nullptr);
    engine::Transform* child = Child();
    ImageDOCrossfade::DOCrossfadeImage(image, TestSprite("other"), 1.0f, nullptr);
    // The same image gives the same child name, so a second crossfade started during the first
    // takes over its child instead of stacking another.
    EXPECT_EQ(Child(), child);
    EXPECT_EQ(image->transform()->childCount(), 1);
}

}  // namespace
}  // namespace uitest
