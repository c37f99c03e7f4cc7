/*
 * Runs the UI shortcuts on real components and checks the property each one drives, along with
 * neighbouring values that must stay as they were. The fixture builds a widget with a
 * RectTransform, and tests add an Image, a CanvasGroup or further objects as they need them. The
 * last test destroys a component under a running tween and reads the outcome from reported(),
 * which the base fixture fills through the tween error handler.
 */
#include "TweenTestSupport.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/UiShortcuts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using tweentest::TweenTest;

class UiShortcutsTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        object_ = engine::GameObject::Create("Widget");
        rect_ = object_->AddComponent<engine::RectTransform>().get();
        // A start away from zero, with two different coordinates, shows when a single-axis
        // shortcut disturbs the other axis.
        rect_->SetAnchoredPosition({10.0f, 20.0f});
    }
    engine::GameObject& widget() { return *object_; }
    engine::RectTransform* rect() { return rect_; }

private:
    std::shared_ptr<engine::GameObject> object_;
    // A plain pointer that owns nothing; it is of use only while object_ holds the widget.
    engine::RectTransform* rect_ = nullptr;
};

TEST_F(UiShortcutsTest, RectShortcutsMoveTheirAxesOnly) {
    struct Case {
        const char* name;
        // A plain function pointer, which is why the lambdas below capture nothing and spell out
        // their return type: the conversion needs exactly this type, not a pointer to a derived
        // tween.
        std::shared_ptr<tween::Tween> (*make)(engine::RectTransform*);
        Vector2 position;
        Vector2 size;
    };
    const Case cases[] = {
        {"anchored position",
         [](engine::RectTransform* r) -> std::shared_ptr<tween::Tween> {
             return tween::DOAnchorPos(r, {1.0f, 2.0f}, 0.5f);
         },
         {1.0f, 2.0f},
         {0.0f, 0.0f}},
        {"anchored x",
         [](engine::RectTransform* r) -> std::shared_ptr<tween::Tween> {
             return tween::DOAnchorPosX(r, -25.0f, 0.5f);
         },
         {-25.0f, 20.0f},
         {0.0f, 0.0f}},
        {"anchored y",
         [](engine::RectTransform* r) -> std::shared_ptr<tween::Tween> {
             return tween::DOAnchorPosY(r, 3.0f, 0.5f);
         },
         {10.0f, 3.0f},
         {0.0f, 0.0f}},
        {"size delta",
         [](engine::RectTransform* r) -> std::shared_ptr<tween::Tween> {
             return tween::DOSizeDelta(r, {100.0f, 50.0f}, 0.5f);
         },
         {10.0f, 20.0f},
         {100.0f, 50.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one widget, so position and size go back to their start before the next
        // tween reads them.
        rect()->SetAnchoredPosition({10.0f, 20.0f});
        rect()->SetSizeDelta({0.0f, 0.0f});
        c.make(rect());
        RunFor(0.5);
        EXPECT_TRUE(Vector2::Approximately(rect()->anchoredPosition(), c.position, 1e-3f));
        EXPECT_TRUE(Vector2::Approximately(rect()->sizeDelta(), c.size, 1e-3f));
    }
}

TEST_F(UiShortcutsTest, FadesChangeTheAlphaAndKeepTheColour) {
    auto* image = widget().AddComponent<engine::Image>().get();
    // Three different colour channels, so that a fade touching more than the alpha would be
    // noticed.
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // The label's object stays in a local for the whole test, since text is only a plain pointer
    // into it.
    auto textObject = engine::GameObject::Create("Label");
    auto* text = textObject->AddComponent<engine::Text>().get();
    auto* group = widget().AddComponent<engine::CanvasGroup>().get();
    tween::DOFade(image, 0.0f, 0.5f);
    tween::DOFade(text, 0.5f, 0.5f);
    tween::DOFade(group, 0.25f, 0.5f);
    RunFor(0.5);
    EXPECT_TRUE(Color::Approximately(image->color(), {0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_NEAR(text->color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f);

    // Starts from the faded image, whose alpha is 0 by now, and has to bring all the channels to
    // the new colour.
    tween::DOColor(image, Color::red(), 0.5f);
    RunFor(0.5);
    EXPECT_TRUE(Color::Approximately(image->color(), Color::red()));
}

TEST_F(UiShortcutsTest, FillAmountAndSliderValue) {
    auto* image = widget().AddComponent<engine::Image>().get();
    auto sliderObject = engine::GameObject::Create("Slider");
    sliderObject->AddComponent<engine::RectTransform>();
    auto* slider = sliderObject->AddComponent<engine::Slider>().get();
    std::vector<float> heard;
    // Listening shows that the tween sets the slider in a way that notifies listeners, with the
    // end value as the last one heard.
    slider->onValueChanged().AddListener([&](float value) { heard.push_back(value); });
    tween::DOFillAmount(image, 0.3f, 0.5f);
    tween::DOValue(slider, 0.8f, 0.5f);
    RunFor(0.5);
    EXPECT_NEAR(image->fillAmount(), 0.3f, 1e-5f);
    EXPECT_NEAR(slider->value(), 0.8f, 1e-5f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 0.8f, 1e-5f);
}

TEST_F(UiShortcutsTest, DestroyedComponentIsReportedWithTheLabel) {
    auto* image = widget().AddComponent<engine::Image>().get();
    auto fade = tween::DOFade(image, 0.0f, 1.0f)->SetDebugLabel("Hider :: Show");
    // One frame gets the fade going; at 1 s long it is still running when its image is destroyed.
    RunFrames(1);
    engine::Object::DestroyImmediate(image);
    RunFrames(1);
    // Exactly one report, made in the frame after the destruction. The assertion also guards the
    // indexing below.
    ASSERT_EQ(reported().size(), 1u);
    EXPECT_EQ(reported()[0].label, "Hider :: Show");
    EXPECT_EQ(reported()[0].message, "DOFade: the tween's target was destroyed");
    // The tween is ended by the error, so it does not report again in later frames.
    EXPECT_FALSE(fade->IsActive());
}

}  // namespace
