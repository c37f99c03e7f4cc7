/*
 * Injects pointer events into a button on a test canvas and checks its scale animation, click
 * feedback, locking and listener calls. The fixture builds a new DummyBtn for each test, and Press
 * and Release each inject one event and then run a frame, so the counts that follow start after
 * the frame that saw the pointer. Scale reads the animated graphic, while the sound, haptic and
 * log helpers show what else a tap caused. The last test builds its own button without a graphic
 * to cover the case where there is nothing to animate.
 */
#include "ui/ShippedUi.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/haptics/Haptics.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using haptics::Haptics;
using haptics::HapticTypes;
using kestrune::ui::DummyBtn;

class BaseBtnTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        button = CreateComponent<DummyBtn>("DummyBtn");
        RunFrames(1);
    }

    // Reads the child named Graphic rather than the button's root, because the press animation
    // changes the child. The first test pins that name.
    float Scale() const { return button->RectBtn()->localScale().x; }
    // Leaves the pointer down, so a test can run frames in the pressed state until it calls
    // Release.
    void Press() {
        engine::Input::InjectPointerDown(testsupport::ScreenCenterOf(*button->gameObject()));
        RunFrames(1);
    }
    void Release() {
        engine::Input::InjectPointerUp(testsupport::ScreenCenterOf(*button->gameObject()));
        RunFrames(1);
    }

    DummyBtn* button = nullptr;
};

TEST_F(BaseBtnTest, TheGraphicShrinksWhilePressedThenOvershootsAndSettles) {
    EXPECT_EQ(button->RectBtn()->gameObject()->name(), "Graphic");
    Press();
    RunFrames(5);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4);

    // Each step is 5 frames, counted from the frame that saw the pointer.
    Release();
    RunFrames(5);
    EXPECT_NEAR(Scale(), 1.1f, 1e-4);
    RunFrames(5);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(BaseBtnTest, AReleaseDuringThePressStartsFromTheCurrentScaleAndEndsAtOne) {
    Press();
    // This is the second frame of a five-frame shrink, so the scale is strictly between 1.0 and
    // 0.9 and the release really does interrupt a running tween.
    RunFrames(1);
    const float during = Scale();
    EXPECT_LT(during, 1.0f);
    EXPECT_GT(during, 0.9f);
    Release();
    RunFrames(1);
    EXPECT_GT(Scale(), during);
    // The release has two steps of 5 frames, so 20 more frames outlast both and only the resting
    // scale is left to read.
    RunFrames(20);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(BaseBtnTest, AClickPlaysTheSoundAndTheHapticBeforeTheListenersInTheirOrder) {
    std::vector<std::string> heard;
    button->AddListener([&] {
        // The sound and the haptic count are read inside the listener, so the string records what
        // had already happened when it ran. The ending ":1" means one haptic was played before the
        // first listener.
        heard.push_back("first:" + SoundOf("DummyBtn") + ":" +
                        std::to_string(Haptics::Played().size()));
    });
    button->AddListener([&] { heard.push_back("second"); });

    ASSERT_TRUE(Click("Canvas/DummyBtn"));

    EXPECT_EQ(heard, (std::vector<std::string>{"first:new_ui_click_04:1", "second"}));
    EXPECT_FLOAT_EQ(VolumeOf("DummyBtn"), 0.42f);
    EXPECT_EQ(Haptics::Played(), (std::vector<HapticTypes>{HapticTypes::Selection}));
}

TEST_F(BaseBtnTest, ALockedButtonNeitherAnimatesNorClicks) {
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->Lock();
    EXPECT_TRUE(button->IsLocked());

    Press();
    // Five frames are enough for an unlocked button to reach 0.9, so a scale of 1.0 here means
    // that no shrink began.
    RunFrames(5);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Release();
    RunFrames(5);

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(SoundOf("DummyBtn"), "");
    EXPECT_TRUE(Haptics::Played().empty());

    // The same listener now counts a tap, which ties the earlier zero to the lock. A total of 1
    // also shows that the locked tap was dropped and not delivered later.
    button->Unlock();
    ASSERT_TRUE(Click("Canvas/DummyBtn"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseBtnTest, ListenersGoByTheirHandleOrAllTogether) {
    int first = 0;
    int second = 0;
    const auto handle = button->AddListener([&] { ++first; });
    button->AddListener([&] { ++second; });

    // Only the listener behind this handle goes: the next click leaves first at 0 and raises
    // second to 1.
    button->RemoveListener(handle);
    ASSERT_TRUE(Click("Canvas/DummyBtn"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    button->RemoveAllListeners();
    ASSERT_TRUE(Click("Canvas/DummyBtn"));
    EXPECT_EQ(second, 1);
}

TEST_F(BaseBtnTest, VibrationOffSilencesOnlyTheHaptic) {
    Haptics::SetHapticsEnabled(false);
    ASSERT_TRUE(Click("Canvas/DummyBtn"));
    EXPECT_EQ(SoundOf("DummyBtn"), "new_ui_click_04");
    EXPECT_TRUE(Haptics::Played().empty());
}

TEST_F(BaseBtnTest, DestroyingAButtonDuringItsPressLeavesNoTweenOnTheGraphic) {
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Press();
    // The button goes after the first frame of the shrink, while the tween still has a target to
    // lose. The 20 frames after it give a leftover tween time to log its error.
    engine::Object::Destroy(button->gameObject());
    RunFrames(20);
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_EQ(line.text.find("tween target fail"), std::string::npos) << line.text;
    }
    EXPECT_EQ(clicks, 0);
}

// A template made by hand may give a button no graphic: its taps still click, and the press
// and release animate nothing instead of logging a tween error.
TEST_F(BaseBtnTest, AButtonWithoutAGraphicClicksWithoutAnimatingOrAnError) {
    engine::GameObject* bare = MakeRect(canvas, "Bare", {200, 200}, {0, -600});
    bare->AddComponent<engine::Image>();
    bare->AddComponent<engine::Button>();
    // No child is made under Bare, so RectBtn() has nothing to find and returns null, which the
    // ASSERT below confirms before the click.
    DummyBtn* plain = bare->AddComponent<DummyBtn>().get();
    RunFrames(1);
    ASSERT_EQ(plain->RectBtn(), nullptr);
    int clicks = 0;
    plain->AddListener([&] { ++clicks; });

    ASSERT_TRUE(Click("Canvas/Bare"));
    RunFrames(20);

    EXPECT_EQ(clicks, 1);
    // The sound is asked for under DummyBtn although the clicked object is called Bare, so the key
    // is not the object's name.
    EXPECT_EQ(SoundOf("DummyBtn"), "new_ui_click_04");
    // The root keeps its scale too: without a graphic the animation does not fall back to scaling
    // the button itself.
    EXPECT_FLOAT_EQ(bare->transform()->localScale().x, 1.0f);
    for (const testsupport::LoggedLine& line : logged()) {
        EXPECT_NE(line.type, engine::LogType::Exception) << line.text;
        EXPECT_EQ(line.text.find("tween target fail"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace uitest
