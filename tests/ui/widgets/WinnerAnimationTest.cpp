/*
 * Checks the timing of a WinnerAnimation: five labels fade in one after another, then the point is
 * switched on and the callback runs, unless Clear stops it. The template is generated in code, and
 * frames of 1 ms let frame counts be read as milliseconds.
 */
#include "ui/widgets/WinnerAnimation.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

#include "WidgetTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

using kestrune::ui::WinnerAnimation;

// One loop writes both the references and the nodes, so "@L0" has a child named L0 to match. The
// comma goes before each entry but the first, as JSON allows no trailing one.
std::string WinnerTemplate() {
    std::string labels;
    std::string children;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) {
            labels += ", ";
            children += ", ";
        }
        labels += "\"@L" + std::to_string(i) + "\"";
        children +=
            R"({"name": "L)" + std::to_string(i) +
            R"(", "rect": {"size": [50, 50]}, "components": [{"type": "Text", "color": [1, 0, 0, 1]}]})";
    }
    return R"({"name": "Winner", "rect": {"size": [300, 100]},
        "components": [{"type": "WinnerAnimation", "_listText": [)" +
           labels + R"(], "_pointGlow": "@Point", "_glowText": "@GlowText"}],
        "children": [)" +
           children + R"(, {"name": "Point", "rect": {"size": [1, 1]}},
                         {"name": "GlowText", "rect": {"size": [1, 1]}}]})";
}

class WinnerAnimationTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WinnerAnimation::RegisterComponent();
        SetStep(0.001f);
        object = BuildTemplate(WinnerTemplate(), MakeCanvas()->transform());
        winner = object->GetComponent<WinnerAnimation>();
    }
    engine::GameObject* Child(const std::string& name) const {
        return object->transform()->Find(name)->gameObject();
    }
    float Alpha(int i) const {
        return Child("L" + std::to_string(i))->GetComponent<engine::Text>()->color().a;
    }

    std::shared_ptr<engine::GameObject> object;
    WinnerAnimation* winner = nullptr;
};

TEST_F(WinnerAnimationTest, LabelsFadeInOneFrameApartThenTheGlowAndTheCallback) {
    bool done = false;
    winner->Show([&done] { done = true; });
    // These hold before a frame has run: Show itself sets the starting state, and fading changes
    // alpha but keeps the red.
    EXPECT_TRUE(Child("GlowText")->activeSelf());
    EXPECT_FALSE(Child("Point")->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(Child("L0")->GetComponent<engine::Text>()->color().r, 1.0f);

    RunFrames(117);                       // 0.117 s: label 0 half-way, label 1 just starting
    // Label 0 starts at 0.1 s and fades for 0.034 s, so it is at t = 0.5, and 1 - (1 - 0.5)^2 =
    // 0.75.
    EXPECT_NEAR(Alpha(0), 0.75f, 0.05f);  // out-quad
    EXPECT_NEAR(Alpha(1), 0.0f, 0.05f);

    // 117 + 84 = 201 frames, one short of the end.
    RunFrames(84);  // 0.201 s
    EXPECT_FALSE(done);
    EXPECT_FALSE(Child("Point")->activeSelf());
    RunFrames(2);  // 0.1 + 4 x 0.017 + 0.034 = 0.202 s
    EXPECT_TRUE(done);
    EXPECT_TRUE(Child("Point")->activeSelf());
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Alpha(i), 1.0f) << i;
}

TEST_F(WinnerAnimationTest, ClearStopsTheShowAndResets) {
    bool done = false;
    winner->Show([&done] { done = true; });
    // Stops between the fades: label 0 was done at 0.134 s, so the zero alpha below comes from
    // Clear. The 100 frames that follow pass 0.202 s, when the callback would have run.
    RunFrames(150);
    winner->Clear();
    RunFrames(100);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Child("GlowText")->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
}

}  // namespace
}  // namespace uitest
