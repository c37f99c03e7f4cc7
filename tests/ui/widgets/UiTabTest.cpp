/*
 * Builds a tab from a JSON template and checks its title, move distance, click listeners and new
 * mark, and how its underline and label material change, either at once or over an animation.
 * SetUp registers the component type, instantiates the template and calls Init before a test
 * touches the tab. The tests then look at the child objects the tab changes. Frames last 5 ms, so
 * the frame counts in the animation tests stand for times.
 */
#include "ui/widgets/UiTab.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include "WidgetTemplate.h"

#include <gtest/gtest.h>

namespace uitest {
namespace {

using kestrune::ui::SlideDirection;
using kestrune::ui::UiTab;

// Values starting with @ name child nodes, while the two materials are looked up in the map SetUp
// passes. Underline and New start inactive, so a test can see them being switched on.
constexpr const char* kTab = R"({
    "name": "Tab", "rect": {"size": [200, 80]},
    "components": [{"type": "UiTab", "_button": "@Btn", "_text": "@Label",
                    "_underline": "@Underline", "_activeMaterial": "active",
                    "_inactiveMaterial": "inactive", "_newLabel": "@New"}],
    "children": [
        {"name": "Label", "rect": {"size": [200, 80]}, "components": [{"type": "Text"}]},
        {"name": "Btn", "rect": {"size": [200, 80]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Underline", "active": false, "rect": {"size": [200, 4], "anchoredPosition": [0, -30]}},
        {"name": "New", "active": false, "rect": {"size": [20, 20]}}]})";

class UiTabTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Comes before BuildTemplate, because the template refers to the component by its type
        // name.
        UiTab::RegisterComponent();
        // Short enough to check the state just before and just after a change, such as 0.06 s and
        // 0.07 s in the show animation.
        SetStep(0.005f);
        object = BuildTemplate(kTab, MakeCanvas()->transform(),
                               {{"active", active}, {"inactive", inactive}});
        tab = object->GetComponent<UiTab>();
        tab->Init("Heroes");
        underline = object->transform()
                        ->Find("Underline")
                        ->gameObject()
                        ->GetComponent<engine::RectTransform>();
        label = object->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    }

    std::shared_ptr<engine::Material> active = engine::Object::Make<engine::Material>("UI/Active");
    std::shared_ptr<engine::Material> inactive =
        engine::Object::Make<engine::Material>("UI/Inactive");
    std::shared_ptr<engine::GameObject> object;
    UiTab* tab = nullptr;
    engine::RectTransform* underline = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(UiTabTest, MoveDeltaFollowsTheScreenWidthAndOnlyLeftAndRightMove) {
    struct Case {
        SlideDirection direction;
        float delta;
    };
    // 1080 x 0.25 - 140 = 130, plus 10 of margin.
    for (const Case& c : {Case{SlideDirection::Right, 140.0f}, Case{SlideDirection::Left, -140.0f},
                          Case{SlideDirection::None, 0.0f}, Case{SlideDirection::Up, 0.0f},
                          Case{SlideDirection::Down, 0.0f}}) {
        EXPECT_FLOAT_EQ(tab->GetMoveDelta(c.direction), c.delta) << static_cast<int>(c.direction);
    }
    EXPECT_EQ(label->text(), "Heroes");
}

TEST_F(UiTabTest, ActivateAndDeactivateSwitchUnderlineAndMaterial) {
    // Moves the underline off its resting place first, so the zero below proves that Activate puts
    // it back.
    underline->SetAnchoredPosition({55.0f, -30.0f});
    tab->Activate();
    EXPECT_TRUE(underline->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(underline->anchoredPosition().x, 0.0f);
    EXPECT_EQ(label->material(), active);
    tab->Deactivate();
    EXPECT_FALSE(underline->gameObject()->activeSelf());
    EXPECT_EQ(label->material(), inactive);
}

TEST_F(UiTabTest, AnimateShowBringsTheUnderlineInFromTheSideOfTravel) {
    tab->AnimateShow(SlideDirection::Right);
    // The start offset is set at once, before a frame has run and while the underline is still
    // hidden; only x moves, y stays at -30.
    EXPECT_FLOAT_EQ(underline->anchoredPosition().x, 140.0f);
    EXPECT_FLOAT_EQ(underline->anchoredPosition().y, -30.0f);
    RunFrames(12);  // 0.06 s
    EXPECT_FALSE(underline->gameObject()->activeSelf());
    RunFrames(2);  // 0.07 s
    EXPECT_TRUE(underline->gameObject()->activeSelf());
    EXPECT_EQ(label->material(), active);
    // Visible but still at the full offset: the slide begins when the underline appears, not while
    // it is hidden.
    EXPECT_FLOAT_EQ(underline->anchoredPosition().x, 140.0f);
    // 12 + 2 + 30 = 44 frames of 5 ms make 0.22 s, by which time the underline is at rest.
    RunFrames(30);  // 0.22 s
    EXPECT_FLOAT_EQ(underline->anchoredPosition().x, 0.0f);
}

TEST_F(UiTabTest, AnimateHideSendsTheUnderlineOutTheOtherWay) {
    tab->Activate();
    tab->AnimateHide(SlideDirection::Left);
    RunFrames(13);  // 0.065 s
    EXPECT_EQ(label->material(), active);
    RunFrames(2);  // 0.075 s
    // Hiding to the left ends at +140, the opposite sign of GetMoveDelta for Left. The underline
    // is still on here, after 13 + 2 = 15 frames, and goes off only by frame 19.
    EXPECT_FLOAT_EQ(underline->anchoredPosition().x, 140.0f);
    EXPECT_EQ(label->material(), inactive);
    EXPECT_TRUE(underline->gameObject()->activeSelf());
    RunFrames(4);  // 0.095 s
    EXPECT_FALSE(underline->gameObject()->activeSelf());
}

TEST_F(UiTabTest, ListenersRunOnClickUntilRemoved) {
    int clicks = 0;
    const auto handle = tab->AttachListener([&clicks] { ++clicks; });
    ASSERT_TRUE(Click("Canvas/Tab/Btn"));
    EXPECT_EQ(clicks, 1);
    tab->RemoveListener(handle);
    // The click itself still succeeds, since the button is there; only the listener is gone.
    ASSERT_TRUE(Click("Canvas/Tab/Btn"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTabTest, NewLabelTurnsOnAndOff) {
    auto* mark = object->transform()->Find("New")->gameObject();
    tab->ShowNewLabel();
    EXPECT_TRUE(mark->activeSelf());
    tab->HideNewLabel();
    EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
}  // namespace uitest
