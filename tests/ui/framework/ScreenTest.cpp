/*
 * Follows a single page through its slides frame by frame. Show puts the page at its start,
 * attaches the listeners at once, runs past the resting place and settles after 25 frames. Hide
 * detaches at once but clears and deactivates the page only when its 15 frames are over. The test
 * page notes its hooks in calls, in order, so most tests empty that list before the step they
 * check.
 */
#include "ScreensTestScene.h"

#include "platform/engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::ScreenType;
using kestrune::ui::SlideDirection;
using Calls = std::vector<std::string>;

class ScreenTest : public ScreensTest {
protected:
    TestScreen* page() const { return Page(ScreenType::Shop); }
};

TEST_F(ScreenTest, ShowSlidesInByItsDirectionOvershootsAndSettles) {
    struct Case {
        SlideDirection direction;
        float start;
        float overshoot;
    };
    // Right comes in from the left edge and overshoots to the right; Left mirrors it. The other
    // three start in place and still swing to -25.
    const Case cases[] = {{SlideDirection::Right, -kMove, 25.0f},
                          {SlideDirection::Left, kMove, -25.0f},
                          {SlideDirection::None, 0.0f, -25.0f},
                          {SlideDirection::Up, 0.0f, -25.0f},
                          {SlideDirection::Down, 0.0f, -25.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        TestScreen* screen = page();
        screen->calls.clear();
        // The case before left the page active, so it is switched off to prove that Show turns it
        // on again.
        screen->gameObject()->SetActive(false);

        screen->Show(c.direction);
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(screen->X(), c.start);
        EXPECT_EQ(screen->calls, (Calls{"AttachListeners", "OnScreenActivate"}));

        RunFrames(15);
        EXPECT_NEAR(screen->X(), c.overshoot, 1e-3);
        // This is frame 24, one short of the end, so the completion hook must not have run yet.
        RunFrames(9);
        EXPECT_EQ(screen->Count("ShowAnimationComplete"), 0);
        RunFrames(1);
        EXPECT_NEAR(screen->X(), 0.0f, 1e-3);
        EXPECT_EQ(screen->Count("ShowAnimationComplete"), 1);
        // More frames after the end would reveal a second completion call.
        RunFrames(10);
        EXPECT_EQ(screen->Count("ShowAnimationComplete"), 1);
    }
}

TEST_F(ScreenTest, HideSlidesOutThenDeactivatesAndClears) {
    struct Case {
        SlideDirection direction;
        float end;
    };
    for (const Case& c : {Case{SlideDirection::Right, kMove}, Case{SlideDirection::Left, -kMove},
                          Case{SlideDirection::None, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        TestScreen* screen = page();
        screen->Show(SlideDirection::None);
        // Longer than the 25 frames of the show, so the page is at rest before the hide begins.
        RunFrames(30);
        screen->calls.clear();

        screen->Hide(c.direction);
        EXPECT_EQ(screen->calls, (Calls{"DetachListeners"}));
        // One frame before the end of the slide the page is still active and uncleared.
        RunFrames(14);
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        EXPECT_EQ(screen->Count("Clear"), 0);
        RunFrames(1);
        EXPECT_NEAR(screen->X(), c.end, 1e-3);
        EXPECT_FALSE(screen->gameObject()->activeSelf());
        EXPECT_EQ(screen->calls, (Calls{"DetachListeners", "Clear"}));
    }
}

TEST_F(ScreenTest, ShowRightAfterHideKillsTheSlideOutSoNothingIsCleared) {
    TestScreen* screen = page();
    screen->Show(SlideDirection::None);
    RunFrames(30);
    screen->calls.clear();

    screen->Hide(SlideDirection::Left);
    RunFrames(5);
    // Only 5 of the 15 frames of the hide have run. Left alive, that slide would end later and
    // switch off the page that is now being shown.
    screen->Show(SlideDirection::Right);
    RunFrames(40);

    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_NEAR(screen->X(), 0.0f, 1e-3);
    EXPECT_EQ(screen->Count("Clear"), 0);
    EXPECT_EQ(screen->Count("ShowAnimationComplete"), 1);
}

TEST_F(ScreenTest, LogsItsStepsUnderItsNameAndAnswersNoToTheBackKey) {
    TestScreen* screen = page();
    screen->Load();
    screen->Show(SlideDirection::None);
    screen->Hide(SlideDirection::None);
    EXPECT_EQ(AppLogLines(), (Calls{"screen 'Shop': Load", "screen 'Shop': Show",
                                    "screen 'Shop': Hide"}));
    // The qualified name calls the base class version even where the test page overrides it.
    EXPECT_FALSE(screen->Screen::CanGoBack());
}

TEST_F(ScreenTest, DestroyingThePageDetachesAndClearsWithoutAFinishedSlide) {
    TestScreen* screen = page();
    // Holds the object past its destruction, so that the page's notes can still be read.
    const auto keep = screen->gameObject()->SharedSelf();
    screen->Show(SlideDirection::Right);
    RunFrames(5);
    screen->calls.clear();

    engine::Object::Destroy(screen->gameObject());
    // Time enough for the broken-off show to finish, had it survived; its completion hook must be
    // missing below.
    RunFrames(30);

    EXPECT_EQ(screen->calls, (Calls{"DetachListeners", "Clear"}));
    // Nothing worse than a plain log line may come from tearing down a page in the middle of its
    // slide.
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_EQ(line.type, engine::LogType::Log) << line.text;
    }
}

}  // namespace
}  // namespace uitest
