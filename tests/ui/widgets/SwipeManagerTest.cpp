/*
 * Feeds injected mouse and touch input to a SwipeManager component and checks the direction and
 * velocity it reports. A test usually subscribes through Listen, sends a press and a release on
 * separate frames through SwipeBy, then reads the reports collected in `seen`. Subscribing also
 * turns detection on, so the test of the silent state must swipe before it listens.
 */
#include "ui/widgets/SwipeManager.h"

#include "support/UiTestHelpers.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Screen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::Swipe;
using kestrune::ui::SwipeManager;

// Far enough from the origin that the swipes used here, at most 120 pixels long, end at positive
// coordinates.
constexpr engine::Vector2 kStart{500.0f, 900.0f};

class SwipeManagerTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // 254 / 2.54 = 100. At this density the shortest swipe that counts is 50 pixels, which the
        // threshold test relies on.
        engine::Screen::SetDpi(254.0f);  // 100 pixels a centimetre
        object = engine::GameObject::Create("Swipes");
        detector = object->AddComponent<SwipeManager>().get();
    }

    void Listen() {
        // The handler writes into this fixture, so the subscription is held as a member and a test
        // can end it early with Dispose.
        subscription =
            SwipeManager::OnSwipeDetected([this](Swipe direction, engine::Vector2 velocity) {
                seen.emplace_back(direction, velocity);
            });
    }

    // Press, then release `delta` away a frame later; mouse or first finger.
    void SwipeBy(engine::Vector2 delta, bool touch = false) {
        if (touch) {
            engine::Input::InjectTouchBegin(0, kStart);
            // The press gets a frame of its own, so the gesture lasts one step; the velocity test
            // counts on that duration.
            RunFrames(1);
            engine::Input::InjectTouchEnd(0, kStart + delta);
            RunFrames(1);
            return;
        }
        engine::Input::InjectPointerDown(kStart);
        RunFrames(1);
        engine::Input::InjectPointerUp(kStart + delta);
        RunFrames(1);
    }

    std::shared_ptr<engine::GameObject> object;
    SwipeManager* detector = nullptr;
    vornhald::Subscription subscription;
    std::vector<std::pair<Swipe, engine::Vector2>> seen;
};

TEST_F(SwipeManagerTest, DirectionIsTheFirstCardinalAboveTheThreshold) {
    struct Case {
        engine::Vector2 delta;
        bool eight;
        Swipe expected;
    };
    // The 45 degree rows are too far from an axis when eight directions are on, so they give
    // diagonals. The last row, (100, 30), lies about 16.7 degrees from the right axis and 28.3
    // from the up-right diagonal, so it stays Right.
    const Case cases[] = {
        {{100, 0}, false, Swipe::Right},
        {{0, -100}, false, Swipe::Down},
        {{-100, 0}, false, Swipe::Left},
        {{0, 100}, false, Swipe::Up},
        // 45 degrees: 0.707 passes four directions' 0.5, and the axes are listed first.
        {{100, 100}, false, Swipe::Up},
        {{-100, -100}, false, Swipe::Down},
        {{100, 100}, true, Swipe::UpRight},
        {{-100, 100}, true, Swipe::UpLeft},
        {{100, -100}, true, Swipe::DownRight},
        {{-100, -100}, true, Swipe::DownLeft},
        // Within 25 degrees of an axis, the axis wins even with eight directions.
        {{100, 30}, true, Swipe::Right}};
    Listen();
    for (const Case& c : cases) {
        detector->useEightDirections = c.eight;
        seen.clear();
        SwipeBy(c.delta);
        // Must stop the test on failure, as the next line reads the first element.
        ASSERT_EQ(seen.size(), 1u) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(seen[0].first, c.expected) << c.delta.x << "," << c.delta.y << " " << c.eight;
    }
}

TEST_F(SwipeManagerTest, ASwipeOfExactlyTheMinimumCountsAndAShorterOneIsDropped) {
    Listen();
    SwipeBy({0.0f, 49.0f});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(SwipeManager::swipeDirection(), Swipe::None);
    SwipeBy({0.0f, 50.0f});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, Swipe::Up);
}

TEST_F(SwipeManagerTest, VelocityIsTheSwipeTimesItsDuration) {
    Listen();
    SwipeBy({120.0f, 0.0f}, true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, Swipe::Right);
    EXPECT_NEAR(seen[0].second.x, 120.0f * step(), 1e-3);
    EXPECT_FLOAT_EQ(seen[0].second.y, 0.0f);
}

// Detection stays on for the rest of the process; CTest runs each test in a process of its own.
TEST_F(SwipeManagerTest, NothingIsReadUntilSomeoneListensAndThenDetectionStaysOn) {
    SwipeBy({100.0f, 0.0f});
    EXPECT_FALSE(SwipeManager::autoDetectSwipes());
    EXPECT_EQ(SwipeManager::swipeDirection(), Swipe::None);

    Listen();
    // Drops the handler but not the detection it switched on.
    subscription.Dispose();
    EXPECT_TRUE(SwipeManager::autoDetectSwipes());
    engine::Input::InjectPointerDown(kStart);
    RunFrames(1);
    engine::Input::InjectPointerUp(kStart + engine::Vector2{-100.0f, 0.0f});
    RunFrames(1);
    EXPECT_TRUE(seen.empty());
    // The swipe was still detected, although nobody was left to hear of it.
    EXPECT_TRUE(SwipeManager::IsSwiping());
}

TEST_F(SwipeManagerTest, OneGestureIsReportedOnceUntilTheNextPress) {
    detector->triggerSwipeAtMinLength = true;
    Listen();
    SwipeBy({100.0f, 0.0f});
    RunFrames(5);  // every idle frame reports again; the ended gesture keeps them out
    EXPECT_EQ(seen.size(), 1u);
    SwipeBy({0.0f, -100.0f});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, Swipe::Down);
}

TEST_F(SwipeManagerTest, DpcmFallsBackToSeventyTwoDotsPerInch) {
    EXPECT_FLOAT_EQ(SwipeManager::dpcm(), 100.0f);
    // Zero stands for an unknown density. A second component is then added, which becomes the
    // instance, and dpcm gives 72 / 2.54, about 28.35 pixels a centimetre.
    engine::Screen::SetDpi(0.0f);
    auto other = engine::GameObject::Create("Other");
    auto* second = other->AddComponent<SwipeManager>().get();
    EXPECT_EQ(SwipeManager::instance(), second);
    EXPECT_FLOAT_EQ(SwipeManager::dpcm(), 72.0f / 2.54f);
}

}  // namespace
}  // namespace uitest
