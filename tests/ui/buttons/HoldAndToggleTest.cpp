/*
 * Checks buttons whose behaviour depends on time or on a kept state: repeats while held, a delayed
 * hold flag, a sliding toggle and a share button with an optional reward. Down and Up inject the
 * pointer at an object's centre and run one frame, which already counts as part of the hold or of
 * the time after it. The frame counts therefore depend on the step length and on that extra frame.
 * Listeners and subscriptions record what the buttons report, and some sample the button's state
 * at the moment of the call.
 */
#include "ui/ShippedUi.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/HoldBtnBehaviour.h"
#include "ui/buttons/IconColorStateBtn.h"
#include "ui/buttons/ShareBtn.h"
#include "ui/buttons/ToggleSlideButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using namespace kestrune::ui;

class HoldAndToggleTest : public ShippedUiTest {
protected:
    // The pointer stays down until Up is called. The frame run here is the first frame of the
    // hold, which the counts in the tests allow for.
    void Down(engine::GameObject* object) {
        engine::Input::InjectPointerDown(testsupport::ScreenCenterOf(*object));
        RunFrames(1);
    }
    void Up(engine::GameObject* object) {
        engine::Input::InjectPointerUp(testsupport::ScreenCenterOf(*object));
        RunFrames(1);
    }
};

TEST_F(HoldAndToggleTest, HeldIconButtonRepeatsOnTheFirstFramePastEachTenthOfASecond) {
    struct Case {
        // Seconds per frame, handed to SetStep before the button is created.
        float step;
        // Frames from the press to the first repeat and between repeats.
        int period;
    };
    // The frame that sees the press counts. At 0.017 s the sixth frame passes 0.1 s; at 0.03 s
    // the fourth does, and its overshoot is dropped, so the repeats come every 0.12 s.
    for (const Case c : {Case{0.017f, 6}, Case{0.03f, 4}}) {
        SCOPED_TRACE(c.step);
        SetStep(c.step);
        engine::GameObject* root = Create("IconColorStateBtn");
        auto* button = root->GetComponent<IconColorStateBtn>();
        RunFrames(1);
        int downs = 0;
        int repeats = 0;
        int clicks = 0;
        auto downSub = button->OnPointerDownEvent.Subscribe([&] { ++downs; });
        auto repeatSub = button->OnPressed.Subscribe([&] { ++repeats; });
        button->AddListener([&] { ++clicks; });

        Down(root);
        EXPECT_EQ(downs, 1);
        // Down has already run one frame, so this stops one frame short of the period. With a
        // period of 6 that is 1 + 4 = 5 frames, or 0.085 s, and the next frame reaches 0.102 s and
        // brings the first repeat.
        RunFrames(c.period - 2);
        EXPECT_EQ(repeats, 0);
        RunFrames(1);
        EXPECT_EQ(repeats, 1);
        RunFrames(c.period);
        EXPECT_EQ(repeats, 2);

        Up(root);
        // Three whole periods would bring three more repeats if the release had not ended the
        // hold.
        RunFrames(3 * c.period);
        EXPECT_EQ(repeats, 2);
        EXPECT_EQ(downs, 1);
        // The repeats do not replace the click: the release still delivers exactly one.
        EXPECT_EQ(clicks, 1);
        engine::Object::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(HoldAndToggleTest, LockingAHeldIconButtonStopsTheRepeatsAtOnce) {
    engine::GameObject* root = Create("IconColorStateBtn");
    auto* button = root->GetComponent<IconColorStateBtn>();
    RunFrames(1);
    int repeats = 0;
    int clicks = 0;
    auto repeatSub = button->OnPressed.Subscribe([&] { ++repeats; });
    button->AddListener([&] { ++clicks; });

    Down(root);
    RunFrames(5);
    EXPECT_EQ(repeats, 1);
    // The lock arrives while the pointer is down and one repeat has been counted.
    button->SetDisableState(true);
    EXPECT_EQ(root->transform()->Find("Graphic/Icon")->gameObject()->GetComponent<engine::Image>()->color(),
              (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    RunFrames(1);
    // The button is unlocked with the pointer still down. The first repeat came within 6 frames of
    // the press, so 20 frames without another show that unlocking does not resume an interrupted
    // hold.
    button->SetNormalState();
    RunFrames(20);
    EXPECT_EQ(repeats, 1);
    // Unlocked again by now, the button still accepts this release as a click.
    Up(root);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HoldAndToggleTest, HoldStateTurnsOnAfterTheDelayAndOffTheDelayAfterTheRelease) {
    engine::GameObject* root = Create("DummyBtn");
    auto* hold = root->AddComponent<HoldBtnBehaviour>().get();
    auto* button = root->GetComponent<DummyBtn>();
    RunFrames(1);
    std::vector<bool> atClick;
    // Samples the flag inside the click itself. The tap reads false and the long press reads true,
    // because the flag outlives the release by the delay.
    button->AddListener([&] { atClick.push_back(hold->IsButtonHold()); });

    // A tap shorter than the delay never reads as held.
    Down(root);
    RunFrames(5);
    Up(root);
    // Checking on each frame catches a flag that comes on late, after the short tap has already
    // ended.
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        EXPECT_FALSE(hold->IsButtonHold());
    }

    // Half a second: held from 0.2 s (the frame that sees the press counts) until 0.2 s after
    // the release.
    Down(root);
    // With the frame run by Down this makes 11 frames without the flag, and the twelfth turns it
    // on. The 18 frames after that bring the whole press to 30.
    RunFrames(10);
    EXPECT_FALSE(hold->IsButtonHold());
    RunFrames(1);
    EXPECT_TRUE(hold->IsButtonHold());
    RunFrames(18);
    Up(root);
    // Up ran one frame, so the flag is still on 11 frames after the release and must be off by the
    // thirteenth.
    RunFrames(10);
    EXPECT_TRUE(hold->IsButtonHold());
    RunFrames(2);
    EXPECT_FALSE(hold->IsButtonHold());
    EXPECT_EQ(atClick, (std::vector<bool>{false, true}));
}

TEST_F(HoldAndToggleTest, ToggleFlipsBeforeItsListenersAndSlidesItsKnob) {
    engine::GameObject* root = Create("ToggleSlideButton");
    auto* toggle = root->GetComponent<ToggleSlideButton>();
    RunFrames(1);
    engine::Transform* knob = root->transform()->Find("Graphic/Knob");
    auto* background =
        root->transform()->Find("Graphic/Background")->gameObject()->GetComponent<engine::Image>();
    std::vector<bool> seen;
    // The toggle starts on, so a recorded false means the value had flipped before the listener
    // was called.
    toggle->AddListener([&] { seen.push_back(toggle->IsToggled()); });
    EXPECT_TRUE(toggle->IsToggled());

    ASSERT_TRUE(Click("Canvas/ToggleSlideButton"));
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_FALSE(background->enabled());
    // The slide takes no longer than 0.1 s. The knob rests at x = -30 when off and at x = 30 when
    // on.
    RunFor(0.1);
    EXPECT_NEAR(knob->localPosition().x, -30.0f, 1e-3);

    toggle->Init(true);
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_TRUE(background->enabled());
    RunFor(0.1);
    EXPECT_NEAR(knob->localPosition().x, 30.0f, 1e-3);

    toggle->SetIsToggled(false);
    RunFor(0.1);
    EXPECT_NEAR(knob->localPosition().x, -30.0f, 1e-3);
}

TEST_F(HoldAndToggleTest, DestroyingAToggleDuringItsPressLeavesNoTweenBehind) {
    engine::GameObject* root = Create("ToggleSlideButton");
    RunFrames(1);
    Down(root);
    // The toggle starts on, so this change asks the knob to slide while the press is still being
    // animated, and the object is then destroyed with that movement unfinished.
    root->GetComponent<ToggleSlideButton>()->Init(false);
    engine::Object::Destroy(root);
    RunFrames(20);
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_EQ(line.text.find("tween target fail"), std::string::npos) << line.text;
    }
}

TEST_F(HoldAndToggleTest, ShareButtonShinesAndShowsWhatSharingPays) {
    engine::GameObject* root = Create("ShareBtn");
    auto* share = root->GetComponent<ShareBtn>();
    engine::GameObject* light = root->transform()->Find("Graphic/Light")->gameObject();
    engine::GameObject* drop = root->transform()->Find("Graphic/UiDrop")->gameObject();

    // Init lights the button but leaves the reward hidden; it appears only once LoadDrop supplies
    // an icon and a text.
    share->Init();
    EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(drop->activeSelf());

    share->LoadDrop(uiFactory->GetSprite("currency1_72x72"), "+5");
    EXPECT_TRUE(drop->activeSelf());
    EXPECT_EQ(testsupport::ReadText(*drop), "+5");
    EXPECT_EQ(drop->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite()->name(),
              "currency1_72x72");

    share->HideDrop();
    EXPECT_FALSE(drop->activeSelf());
}

}  // namespace
}  // namespace uitest
