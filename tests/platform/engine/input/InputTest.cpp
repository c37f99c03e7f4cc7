/*
 * Checks how injected pointer, key, touch and acceleration events turn into the state that is
 * polled through the static Input calls. A test injects first, then steps frames with RunFrames
 * and reads after each step, since a press does not show until a frame has run. Events that would
 * hide one another, such as a press and its release, come out in successive frames.
 */
#include "platform/engine/input/Input.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public testsupport::UiTest {};

TEST_F(InputTest, PressAndReleaseComeInSuccessiveFrames) {
    Input::InjectPointerDown({10.0f, 20.0f});
    Input::InjectPointerUp({12.0f, 22.0f});
    // Nothing has been taken up yet: injecting alone does not change the polled state.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Still the point of the press. The release at (12, 22) waits for the next frame.
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(10.0f, 20.0f));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::HasPendingInput());
}

TEST_F(InputTest, KeysOnDifferentChannelsShareAFrame) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectKeyDown(KeyCode::A);
    // The release of Escape has to wait for the second frame, because its press takes the first.
    // The press of A is on another key and need not wait.
    Input::InjectKeyUp(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndDriveTheMouse) {
    Input::InjectTouchBegin(7, {100.0f, 100.0f});
    Input::InjectTouchMove(7, {130.0f, 90.0f});
    Input::InjectTouchEnd(7, {130.0f, 90.0f});
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    for (TouchPhase phase : phases) {
        RunFrames(1);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    // The end was injected at the point of the last move, so the final step is zero.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    RunFrames(1);
    // An ended touch stays listed for the frame of its end and is gone in the next, when index 0
    // is out of range.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, AStillFingerIsStationary) {
    Input::InjectTouchBegin(0, {5.0f, 5.0f});
    // The first frame reports the begin; the second has no event for the finger, which makes it
    // stationary while the button stays held.
    RunFrames(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AccelerationKeepsItsLastValue) {
    // The value before a sample has been injected.
    EXPECT_EQ(Input::acceleration(), engine::Vector3(0.0f, 0.0f, -1.0f));
    Input::InjectAcceleration({0.1f, -0.2f, -0.9f});
    RunFrames(3);
    EXPECT_EQ(Input::acceleration(), engine::Vector3(0.1f, -0.2f, -0.9f));
}

}  // namespace
