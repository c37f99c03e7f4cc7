/*
 * Checks the life of a single window: its show and hide animations, the order of its hooks, and
 * which inputs close it. Tests open a window through the manager or build one by hand, advance a
 * fixed number of 0.02 s frames, then compare the window's recorded calls, scale and alpha. The
 * frame counts are part of what is tested, so a change in animation length or step changes the
 * expected values. Tests that look at a window after its destruction first take a shared pointer
 * to its object.
 */
#include "WindowsTestScene.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::Swipe;
using Calls = std::vector<std::string>;

// The path contains the object's name, so it reaches only a window opened as "TestWindow".
constexpr const char* kClose = "Canvas/Windows/TestWindow/Panel/CloseBtn";

bool Contains(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class WindowTest : public WindowsTest {};

// The animation has two halves of six frames. After 0.12 s the scale has gone from 0.8 to 1.05 and
// the alpha is full; after 0.24 s, at frame 12, the scale is back at 1. Frame 11 is checked as
// well, to show that input stays off until the very end.
TEST_F(WindowTest, ShowScalesPastOneWithTheFadeThenSettlesAndTurnsInteractable) {
    manager->ShowTest();
    TestWindow* window = Shown("TestWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Manager(), manager.get());
    EXPECT_EQ(window->calls, (Calls{"Load", "AttachListeners"}));
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(window->Rect()->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(window->Group()->alpha(), 0.0f);

    // Opened between frames, it moves in the next one: each frame is 0.02 s of it.
    RunFrames(6);
    EXPECT_NEAR(window->Rect()->localScale().x, 1.05f, 1e-4);
    EXPECT_NEAR(window->Rect()->localScale().z, 1.05f, 1e-4);
    EXPECT_NEAR(window->Group()->alpha(), 1.0f, 1e-4);
    EXPECT_FALSE(window->Group()->interactable());

    RunFrames(5);
    EXPECT_FALSE(window->Group()->interactable());
    EXPECT_FALSE(Contains(window->calls, "ShowAnimationComplete"));
    RunFrames(1);
    EXPECT_TRUE(window->Group()->interactable());
    EXPECT_FLOAT_EQ(window->Rect()->localScale().x, 1.0f);
    EXPECT_EQ(window->calls, (Calls{"Load", "AttachListeners", "ShowAnimationComplete"}));
}

// The window is built and initialised by hand instead of being loaded by the manager, which is why
// "Load" is absent from the expected calls.
TEST_F(WindowTest, ShowAnimationCompleteRunsAfterTheCallersOnDone) {
    auto object = Build(WindowTemplate("Loose"), windowsParent->transform());
    auto* window = object->GetComponent<TestWindow>();
    window->Init(manager.get(), nullptr, nullptr, nullptr);

    window->Show([window] { window->calls.push_back("onDone"); });
    // Two frames more than the twelve the show animation takes.
    RunFrames(14);

    EXPECT_EQ(window->calls, (Calls{"AttachListeners", "onDone", "ShowAnimationComplete"}));
}

TEST_F(WindowTest, HideIsIgnoredWhileTheShowAnimationRuns) {
    manager->ShowTest();
    TestWindow* window = Shown("TestWindow");
    bool hidden = false;

    RunFrames(2);
    window->Hide([&hidden] { hidden = true; });
    // The click does reach the button, but its listener calls Hide, which has no effect during the
    // show.
    EXPECT_TRUE(Click(kClose));
    // Long enough for the show to finish and for a postponed hide to run too, so the checks below
    // prove that the request was dropped and not queued.
    RunFrames(20);

    EXPECT_FALSE(hidden);
    EXPECT_EQ(manager->CurrentWindow(), window);
    EXPECT_FALSE(Contains(window->calls, "DetachListeners"));
    EXPECT_TRUE(window->Group()->interactable());

    // Once shown, the close button works.
    EXPECT_TRUE(Click(kClose));
    RunFrames(8);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

TEST_F(WindowTest, HideOnDoneRunsOnceTheManagerHasMovedOn) {
    TestWindow* lower = Open("TestWindow");
    TestWindow* top = Open("Second");
    // Keeps the memory of the destroyed window readable.
    const auto keepTop = top->gameObject()->SharedSelf();
    const engine::Ref<TestWindow> topRef = top;
    // Both variables start with the value the test must not end with, so a callback that never ran
    // would fail the checks.
    kestrune::ui::Window* currentInOnDone = top;
    bool activeInOnDone = true;

    top->Hide([&] {
        currentInOnDone = manager->CurrentWindow();
        activeInOnDone = topRef->gameObject()->activeSelf();
        top->calls.push_back("onDone");
    });
    // No frame has run yet: listeners are detached and input is switched off inside the Hide call
    // itself.
    EXPECT_EQ(top->calls.back(), "DetachListeners");
    EXPECT_FALSE(top->Group()->interactable());
    // A second Hide during the hide animation is ignored.
    top->Hide([&] { top->calls.push_back("second onDone"); });
    RunFrames(1 + 6);

    // By the time onDone runs, the manager already reports the lower window and the top one is
    // inactive, so a callback may open or inspect windows without meeting the closing one.
    EXPECT_EQ(currentInOnDone, lower);
    EXPECT_FALSE(activeInOnDone);
    // Destruction takes effect at the end of the frame: Dispose came with it.
    EXPECT_FALSE(topRef);
    EXPECT_TRUE(engine::Ref<TestWindow>(lower));
    EXPECT_EQ(top->calls, (Calls{"Load", "AttachListeners", "ShowAnimationComplete",
                                 "DetachListeners", "onDone", "HideAnimationComplete", "Dispose"}));
}

TEST_F(WindowTest, BackKeyAndDownwardSwipeHideThePlainWindow) {
    struct Case {
        const char* what;
        std::function<void(TestWindow&)> act;
        bool hides;
    };
    // Ten cases in all: GoBack and the nine swipe values, of which only GoBack and Swipe::Down
    // hide the window. The diagonal swipes downwards do not count as Down.
    std::vector<Case> cases = {{"GoBack", [](TestWindow& w) { w.GoBack(); }, true}};
    for (Swipe swipe : {Swipe::None, Swipe::Up, Swipe::Down, Swipe::Left, Swipe::Right,
                        Swipe::UpLeft, Swipe::UpRight, Swipe::DownLeft, Swipe::DownRight}) {
        cases.push_back(
            {"OnSwipe", [swipe](TestWindow& w) { w.OnSwipe(swipe); }, swipe == Swipe::Down});
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index is needed in the trace because the nine swipe cases share one label.
        SCOPED_TRACE(std::string(cases[i].what) + " case " + std::to_string(i));
        TestWindow* window = Open();
        ASSERT_NE(window, nullptr);
        cases[i].act(*window);
        RunFrames(10);
        EXPECT_EQ(manager->CurrentWindow() == nullptr, cases[i].hides);
        // Clears the window that a case left open, so that the next Open starts from an empty
        // list; the extra frame lets the destruction take effect.
        if (manager->CurrentWindow() != nullptr) manager->HideWindow(window);
        RunFrames(1);
    }
}

TEST_F(WindowTest, DestroyingTheWindowDuringItsShowKillsTheAnimation) {
    manager->ShowTest();
    TestWindow* window = Shown("TestWindow");
    // Keeps the object's memory, so window and group can still be read after Destroy.
    const auto keep = window->gameObject()->SharedSelf();
    engine::CanvasGroup* group = window->Group();
    RunFrames(3);

    // Three of the twelve show frames have run, so the animation still has work left when its
    // target goes.
    engine::Object::Destroy(window->gameObject());
    RunFrames(20);

    EXPECT_TRUE(Contains(window->calls, "Dispose"));
    EXPECT_FALSE(Contains(window->calls, "ShowAnimationComplete"));
    EXPECT_FALSE(group->interactable());
    // An animation that outlived its window would also show up in the log as a failed tween
    // target.
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_EQ(line.text.find("tween target fail"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace uitest
