#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

// A 400 x 400 view in the middle of the screen with a 1000 high content anchored at its top:
// 600 of the content are hidden.
class ScrollRectTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeRect(canvas, "View", {400.0f, 400.0f});
        view->AddComponent<engine::Image>();
        GameObject* contentObject = MakeRect(view, "Content", {0.0f, 1000.0f});
        content = dynamic_cast<RectTransform*>(contentObject->transform());
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll = view->AddComponent<ScrollRect>().get();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener([this](Vector2 value) { reported.push_back(value); });
        RunFrames(1);
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> reported;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsToTheHiddenPartBothWays) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    for (float value : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(value);
        scroll->SetVerticalNormalizedPosition(value);
        EXPECT_NEAR(content->anchoredPosition().y, (1.0f - value) * 600.0f, 1e-3f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), value, 1e-5f);
    }
    content->SetAnchoredPosition({0.0f, 150.0f});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-5f);
}

TEST_F(ScrollRectTest, HorizontalAxisRunsFromTheLeft) {
    content->SetAnchorMin({0.0f, 0.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({1400.0f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetHorizontal(true);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().x, -500.0f, 1e-3f);
    scroll->SetNormalizedPosition({1.0f, 0.0f});
    EXPECT_NEAR(content->anchoredPosition().x, -1000.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentThatFitsHasNothingToScroll) {
    content->SetSizeDelta({0.0f, 300.0f});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    content->SetAnchoredPosition({0.0f, -10.0f});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ContentPulledPastTheEdgeComesBack) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        int frames;
        float expectedNormalised;
    };
    const Case cases[] = {
        {"clamped at once", ScrollRect::MovementType::Clamped, 1, 0.0f},
        {"elastic springs back", ScrollRect::MovementType::Elastic, 60, 0.0f},
        {"unrestricted stays", ScrollRect::MovementType::Unrestricted, 60, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetMovementType(c.type);
        scroll->SetVerticalNormalizedPosition(-0.5f);
        RunFrames(c.frames);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expectedNormalised, 1e-3f);
        scroll->SetVerticalNormalizedPosition(1.0f);
        RunFrames(1);
    }
}

TEST_F(ScrollRectTest, ValueEventReportsChangesOnceAFrame) {
    EXPECT_TRUE(reported.empty());
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(reported.empty());
    RunFrames(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.5f, 1e-5f);
    RunFrames(3);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScrollRectTest, DraggingScrollsAndInertiaCarriesOn) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    DragAt({540.0f, 900.0f}, {0.0f, 120.0f}, 4);
    // Dragging starts once past the 10 pixel threshold; the content follows the pointer from
    // where the drag began.
    const float dragged = content->anchoredPosition().y;
    EXPECT_GT(dragged, 80.0f);
    EXPECT_LE(dragged, 120.0f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, dragged);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());

    scroll->SetInertia(true);
    DragAt({540.0f, 900.0f}, {0.0f, 120.0f}, 4);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    RunFrames(5);
    EXPECT_GT(content->anchoredPosition().y, released);
    RunFor(10.0);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());

    scroll->SetVelocity({0.0f, 500.0f});
    scroll->StopMovement();
    const float stopped = content->anchoredPosition().y;
    RunFrames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

}  // namespace
