/*
 * Checks a looping light effect made of three rays, a glow and a white layer. Init paints the
 * layers and hides the object, Show activates it and starts the loop from a fixed pose, and Hide
 * stops it. Dispose returns the component to its state before Init, where Show has no effect.
 * Steps of 0.017 s turn frame counts into points on the timeline.
 */
#include "ui/widgets/LightAnimation.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include "WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ui::LightAnimation;

// Each ray is bound twice, once as a rect for scaling and once as an image for fading, so both act
// on the same object.
constexpr const char* kLight = R"({
    "name": "Light", "rect": {"size": [300, 300]},
    "components": [{"type": "LightAnimation", "_rectBack_1": "@Ray1", "_rectBack_2": "@Ray2",
                    "_rectBack_3": "@Ray3", "_glow": "@Glow", "_imageWhite": "@White",
                    "_image_1": "@Ray1", "_image_2": "@Ray2", "_image_3": "@Ray3",
                    "_sprite": "rays", "_patternColor": [1, 0.5, 0, 1]}],
    "children": [
        {"name": "Ray1", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Ray2", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Ray3", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "Glow", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
        {"name": "White", "rect": {"size": [300, 300]}, "components": [{"type": "Image"}]}]})";

class LightAnimationTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LightAnimation::RegisterComponent();
        SetStep(0.017f);
        // The map resolves the template's "rays" name to this very sprite, which lets a test
        // compare by pointer.
        object = BuildTemplate(kLight, MakeCanvas()->transform(), {{"rays", rays}});
        light = object->GetComponent<LightAnimation>();
    }

    engine::Transform* Ray(int i) const {
        return object->transform()->Find("Ray" + std::to_string(i));
    }
    engine::Image* RayImage(int i) const {
        return Ray(i)->gameObject()->GetComponent<engine::Image>();
    }

    std::shared_ptr<engine::Sprite> rays = TestSprite("rays");
    std::shared_ptr<engine::GameObject> object;
    LightAnimation* light = nullptr;
};

TEST_F(LightAnimationTest, InitHidesAndPaintsTheLayers) {
    light->Init();
    EXPECT_FALSE(object->activeSelf());
    auto* white = object->transform()->Find("White")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(white->sprite(), rays);
    // The white layer takes the sprite but not the pattern colour.
    EXPECT_EQ(white->color(), engine::Color::white());
    auto* glow = object->transform()->Find("Glow")->gameObject()->GetComponent<engine::Image>();
    // Green is the telling channel: 0.5 in the pattern colour against 1 in white.
    EXPECT_FLOAT_EQ(glow->color().g, 0.5f);
    EXPECT_FLOAT_EQ(RayImage(3)->color().g, 0.5f);
}

TEST_F(LightAnimationTest, ShowBeforeInitOrTwiceDoesNothing) {
    light->Show();
    EXPECT_TRUE(object->activeSelf());
    // The template's scale of 1 is still there; a Show that took effect would have set 0.9.
    EXPECT_FLOAT_EQ(Ray(1)->localScale().x, 1.0f);

    light->Init();
    light->Show();
    RunFrames(10);
    const float scale = Ray(1)->localScale().x;
    light->Show();  // no reset
    // A restart would put the scale back to 0.9, so an unchanged value after ten frames shows that
    // the running loop was left alone.
    EXPECT_FLOAT_EQ(Ray(1)->localScale().x, scale);
}

TEST_F(LightAnimationTest, ShowStartsFromTheRestPoseAndLoopsEvery130Frames) {
    light->Init();
    light->Show();
    EXPECT_TRUE(object->activeSelf());
    // The layers start at different scales and alphas, so each is checked against its own values.
    EXPECT_FLOAT_EQ(Ray(1)->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(Ray(2)->localScale().y, 1.2f);
    EXPECT_FLOAT_EQ(Ray(3)->localScale().x, 0.98f);
    EXPECT_FLOAT_EQ(RayImage(2)->color().a, 0.21f);
    EXPECT_FLOAT_EQ(RayImage(3)->color().a, 0.68f);

    RunFrames(34);  // 0.578 s: layer 2 has jumped back to the start of its second swell
    // The scale has gone from 1.2 at the start to 0.9, and the alpha from 0.21 to 1.
    EXPECT_NEAR(Ray(2)->localScale().x, 0.9f, 1e-4);
    EXPECT_NEAR(RayImage(2)->color().a, 1.0f, 1e-4);

    RunFrames(95);  // 2.193 s, just before the end of the loop
    // Frame 129 of the loop: layer 1 has grown from 0.9 to nearly its full 1.3.
    EXPECT_NEAR(Ray(1)->localScale().y, 1.3f, 0.02f);
    RunFrames(2);  // into the second loop
    // Frame 131, or 2.227 s: a scale under 0.95 can only mean that the layer has jumped back
    // towards 0.9.
    EXPECT_LT(Ray(1)->localScale().x, 0.95f);
    EXPECT_GT(RayImage(1)->color().a, 0.9f);
}

TEST_F(LightAnimationTest, HideStopsAndDisposeNeedsInitAgain) {
    light->Init();
    light->Show();
    RunFrames(5);
    light->Hide();
    EXPECT_FALSE(object->activeSelf());
    // A second Hide must be harmless and leave the object inactive.
    light->Hide();
    EXPECT_FALSE(object->activeSelf());

    light->Dispose();
    light->Show();
    // After Dispose, Show does not even activate the object; the new Init below is what makes it
    // work again.
    EXPECT_FALSE(object->activeSelf());
    light->Init();
    light->Show();
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace uitest
