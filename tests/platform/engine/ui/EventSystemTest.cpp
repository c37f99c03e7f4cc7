/*
 * Checks which object a tap, drag, touch or hovering pointer reaches once input is injected and
 * frames are run. The fixture puts a small target button in front of a full-screen background
 * button, and click counters show which of the two a tap landed on. Tests then cover, disable,
 * mask or regroup the target, or put a recorder on an ancestor to see the events that the objects
 * below don't handle. Screen positions assume a 1080 x 1920 screen with its centre at (540, 960).
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerEventData.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::Vector2;
using testing::ElementsAre;

// Records the drag and pointer events it gets.
class DragRecorder : public engine::Script,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    // Event names in order of arrival, so a test can compare the whole sequence.
    std::vector<std::string> events;
    // Movement carried by the latest drag event. Clearing the event list doesn't reset it.
    Vector2 lastDelta;

    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData& data) override {
        events.push_back("drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
};

class EventSystemTest : public testsupport::UiTest {
public:
    // Also called by hand between table cases, so it resets the counters as well as building new
    // objects.
    void SetUp() override {
        UiTest::SetUp();
        backgroundClicks = 0;
        targetClicks = 0;
        canvas = MakeCanvas();
        // Created before the target, which makes the target the later sibling and so the one in
        // front.
        background = MakeButton(canvas, "Background", {1080.0f, 1920.0f}, backgroundClicks);
        target = MakeButton(canvas, "Target", {200.0f, 100.0f}, targetClicks);
    }

    // The click listener keeps a reference to the counter, so the counter must live at least as
    // long as the button can be clicked. The fixture's own members meet this.
    GameObject* MakeButton(GameObject* parent, const std::string& name, Vector2 size,
                           int& counter) {
        GameObject* object = MakeRect(parent, name, size);
        object->AddComponent<Image>();
        object->AddComponent<Button>()->onClick().AddListener([&counter] { ++counter; });
        return object;
    }

    GameObject* MakeImage(GameObject* parent, const std::string& name, Vector2 size,
                          Vector2 position = {}) {
        GameObject* object = MakeRect(parent, name, size, position);
        object->AddComponent<Image>();
        return object;
    }

    GameObject* canvas = nullptr;
    GameObject* background = nullptr;
    GameObject* target = nullptr;
    int backgroundClicks = 0;
    int targetClicks = 0;
};

TEST_F(EventSystemTest, TapReachesTheFrontMostTargetOnly) {
    ASSERT_TRUE(Click("Canvas/Target"));
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(backgroundClicks, 0);

    // The centred 200 x 100 target spans x 440 to 640 and y 910 to 1010, so this point hits the
    // background.
    ClickAt({50.0f, 50.0f});
    EXPECT_EQ(backgroundClicks, 1);
    EXPECT_EQ(targetClicks, 1);
}

TEST_F(EventSystemTest, WhatCoversTheButtonDecidesWhereTheTapGoes) {
    struct Case {
        const char* name;
        // Changes the fresh scene before the tap. It takes the fixture as a parameter because the
        // lambdas capture nothing.
        std::function<void(EventSystemTest&)> arrange;
        // Both counts at 0 mean that something swallowed the tap; a background count of 1 means
        // that it passed through or missed the target.
        int targetClicks;
        int backgroundClicks;
    };
    const Case cases[] = {
        {"a later sibling image covers it",
         [](EventSystemTest& t) {
             // The cover has no click handler, yet its image still stops the tap from reaching the
             // buttons behind it.
             t.MakeImage(t.canvas, "Cover", {400.0f, 400.0f});
         },
         0, 0},
        {"an overlay canvas with a higher sorting order covers it",
         [](EventSystemTest& t) {
             GameObject* overlay = t.MakeCanvas("Overlay");
             overlay->GetComponent<engine::Canvas>()->SetSortingOrder(5);
             t.MakeImage(overlay, "Dim", {1080.0f, 1920.0f});
         },
         0, 0},
        {"an overlay canvas below in sorting order does not",
         [](EventSystemTest& t) {
             GameObject* under = t.MakeCanvas("Under");
             under->GetComponent<engine::Canvas>()->SetSortingOrder(-5);
             t.MakeImage(under, "Dim", {1080.0f, 1920.0f});
         },
         1, 0},
        {"a non-interactable canvas group on it blocks it and what lies below",
         [](EventSystemTest& t) {
             // The target still takes the raycast, so the tap is lost instead of falling through
             // to the background. Compare the group that blocks no raycasts.
             t.target->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
         },
         0, 0},
        {"a non-interactable group above, through a child with its own group",
         [](EventSystemTest& t) {
             t.canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
             // This group leaves its own settings alone; the one on the canvas above still
             // switches the button off.
             t.target->AddComponent<engine::CanvasGroup>();
         },
         0, 0},
        {"a group that ignores its parents lets interaction back in",
         [](EventSystemTest& t) {
             t.canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
             // Cuts the target off from the canvas group, so the button works although its canvas
             // is not interactable.
             t.target->AddComponent<engine::CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         1, 0},
        {"a group that blocks no raycasts lets the tap through",
         [](EventSystemTest& t) {
             t.target->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         0, 1},
        {"a disabled image takes no tap",
         [](EventSystemTest& t) { t.target->GetComponent<Image>()->SetEnabled(false); }, 0, 1},
        {"an image that is no raycast target takes no tap",
         [](EventSystemTest& t) { t.target->GetComponent<Image>()->SetRaycastTarget(false); }, 0,
         1},
        {"an inactive button takes no tap", [](EventSystemTest& t) { t.target->SetActive(false); },
         0, 1},
        {"a non-interactable button swallows the tap",
         [](EventSystemTest& t) { t.target->GetComponent<Button>()->SetInteractable(false); }, 0,
         0},
        {"a mask clips the part of the button outside it",
         [](EventSystemTest& t) {
             // The window's centre is at x = 540 - 300 = 240, so it spans x 190 to 290, well away
             // from the tap.
             GameObject* window =
                 t.MakeImage(t.canvas, "Window", {100.0f, 100.0f}, {-300.0f, 0.0f});
             window->AddComponent<engine::Mask>();
             // Passing false keeps the local placement instead of the world one. The offset of 300
             // set next then puts the button's centre at 240 + 300 = 540, right under the tap but
             // outside the mask.
             t.target->transform()->SetParent(window->transform(), false);
             dynamic_cast<engine::RectTransform*>(t.target->transform())
                 ->SetAnchoredPosition({300.0f, 0.0f});
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the test body and runs TearDown after it.
        // Tearing down first and setting up again keeps the calls paired and gives the case a new
        // scene.
        TearDown();
        SetUp();
        c.arrange(*this);
        // The centre of the screen, where the target lies over the background in the unchanged
        // scene.
        ClickAt({540.0f, 960.0f});
        EXPECT_EQ(targetClicks, c.targetClicks);
        EXPECT_EQ(backgroundClicks, c.backgroundClicks);
    }
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    // Pressed on the target but released over the background: neither button saw both halves, so
    // neither may count a click.
    Input::InjectPointerDown({540.0f, 960.0f});
    Input::InjectPointerUp({20.0f, 20.0f});
    RunFrames(2);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(backgroundClicks, 0);
}

TEST_F(EventSystemTest, DragPastTheThresholdIsNoClick) {
    // The recorder sits on the canvas, above the button. Drag events climb to it because the
    // button doesn't handle them, while the button keeps the press and release, so no "down" or
    // "up" is expected in the lists.
    auto* recorder = canvas->AddComponent<DragRecorder>().get();
    struct Case {
        const char* name;
        float distance;
        int clicks;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"within the threshold", 6.0f, 1, {}},
        {"past the threshold", 60.0f, 0, {"begin", "drag", "drag", "drag", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is shared by both cases, so the counter and the list are cleared by hand.
        targetClicks = 0;
        recorder->events.clear();
        // Three steps split the distance evenly. At 60 each step moves 20, which gives three drag
        // events between begin and end; a total of 6 starts no drag and still counts as a click.
        DragAt({540.0f, 960.0f}, {0.0f, c.distance}, 3);
        EXPECT_EQ(targetClicks, c.clicks);
        EXPECT_EQ(recorder->events, c.events);
    }
    // Left from the last case: 60 / 3 = 20.
    EXPECT_EQ(recorder->lastDelta.y, 20.0f);
}

TEST_F(EventSystemTest, PressAndReleaseGoToTheNearestHandlerAbove) {
    // An offset of 500 above the centre puts the panel at screen y 960 + 500 = 1460, where the
    // test taps.
    GameObject* panel = MakeRect(canvas, "Panel", {300.0f, 300.0f}, {0.0f, 500.0f});
    auto* recorder = panel->AddComponent<DragRecorder>().get();
    // The icon takes the raycast but has no handler, so the press and release climb to the
    // recorder on its parent. The background button lies behind and must get nothing.
    MakeImage(panel, "Icon", {50.0f, 50.0f});
    ClickAt({540.0f, 1460.0f});
    EXPECT_THAT(recorder->events, ElementsAre("down", "up"));
    EXPECT_EQ(backgroundClicks, 0);
}

TEST_F(EventSystemTest, TouchesDriveTheSameEvents) {
    Input::InjectTouchBegin(3, {540.0f, 960.0f});
    // The same finger id as at the start ties both halves together. The shift of one pixel along
    // each axis is too small to become a drag.
    Input::InjectTouchEnd(3, {541.0f, 961.0f});
    RunFrames(2);
    EXPECT_EQ(targetClicks, 1);
}

TEST_F(EventSystemTest, CameraCanvasMapsScreenPointsThroughItsCamera) {
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({100.0f, 50.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>().get();
    // The orthographic size is half the view height, so 19.2 units cover 1920 pixels, or 100
    // pixels a unit.
    camera->SetOrthographicSize(9.6f);
    auto* mode = canvas->GetComponent<engine::Canvas>();
    mode->SetWorldCamera(camera);
    mode->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);

    // The camera is off the origin, so this holds only if the canvas was placed in front of it and
    // the target's world position projects back to the middle of the screen.
    EXPECT_EQ(Vector2(camera->WorldToScreenPoint(target->transform()->position())),
              Vector2(540.0f, 960.0f));
    // 60 right of and 40 above the centre, inside the target's half size of 100 x 50. The next
    // tap, at x 100, lies left of the target and hits the background.
    ClickAt({600.0f, 1000.0f});
    EXPECT_EQ(targetClicks, 1);
    ClickAt({100.0f, 1000.0f});
    EXPECT_EQ(backgroundClicks, 1);
}

TEST_F(EventSystemTest, ReportsThePointerOverTheUi) {
    auto* system = engine::EventSystem::current();
    ASSERT_NE(system, nullptr);
    Input::InjectPointerMove({540.0f, 960.0f});
    RunFrames(1);
    EXPECT_TRUE(system->IsPointerOverGameObject());
    // The background fills the screen; with it active, the pointer would be over the UI at the
    // corner too.
    background->SetActive(false);
    Input::InjectPointerMove({10.0f, 10.0f});
    RunFrames(1);
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

}  // namespace
