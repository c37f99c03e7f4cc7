/*
 * Plays a chest's fly-in and opening through the real component and checks positions, scales,
 * visibility, sounds and callbacks at chosen moments. MakeChest has to run first, because the path
 * helpers search below the root it stores. Time moves on through RunFrames, at 0.017 s a frame by
 * the times noted in the tests, so an event is pinned by one check shortly before it is due and
 * one shortly after. Frame counts within a test add up: changing one shifts every later check of
 * that animation.
 */
#include "ui/ShippedUi.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/rewards/ChestBox.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

using kestrune::ui::ChestBox;
using kestrune::ui::ChestBoxType;

class ChestBoxTest : public ShippedUiTest {
protected:
    // Init is called here by hand, before the test touches the chest; the parked position checked
    // in the first test depends on it. A second call replaces root, so the path helpers then look
    // into the newer chest.
    ChestBox* MakeChest(const std::string& name = "ChestBoxBrown") {
        root = Create(name);
        auto* chest = root->GetComponent<ChestBox>();
        chest->Init();
        return chest;
    }
    // Find's result is dereferenced unchecked, so use this for paths that exist. A test for a
    // missing child has to call Find itself, as the silver and gold test does.
    engine::GameObject* At(const std::string& path) const {
        return root->transform()->Find(path)->gameObject();
    }
    engine::RectTransform* RectAt(const std::string& path) const {
        return At(path)->GetComponent<engine::RectTransform>();
    }
    // Read relative to the parent and its anchors, so a child's value does not change when Box
    // itself moves.
    engine::Vector2 PosAt(const std::string& path) const {
        return RectAt(path)->anchoredPosition();
    }

    engine::GameObject* root = nullptr;
};

// The tolerance of 0.05 fits poses that are at rest or exactly on a key. Checks in the middle of a
// movement use wider ones, such as 1.0 for the height at the top of the jump.
void ExpectNear(engine::Vector2 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.05f);
    EXPECT_NEAR(actual.y, y, 0.05f);
}

TEST_F(ChestBoxTest, InitParksTheChestBelowTheScreen) {
    MakeChest();
    ExpectNear(PosAt("Box"), 0.0f, -1700.0f);
}

// The frame counts run on from Show: 3, 8, 15, 37 and 39 frames. The end at 0.646 s lies between
// the last two, since 37 * 0.017 = 0.629 and 39 * 0.017 = 0.663.
TEST_F(ChestBoxTest, ShowFliesInSquashesAndSettlesIn0646WithItsSound) {
    ChestBox* chest = MakeChest();
    int done = 0;
    chest->Show([&] { ++done; });
    EXPECT_EQ(SoundOf("ChestBox"), "chest_appear");
    // No frame has run yet, so this is the start pose that Show applies at once, and no longer the
    // parked -1700 that Init left.
    ExpectNear(PosAt("Box"), 0.0f, -993.9f);
    EXPECT_FLOAT_EQ(RectAt("Box")->localScale().x, 0.0f);
    EXPECT_FALSE(At("Box/IdleOn")->activeSelf());
    EXPECT_FALSE(At("Box/IdleOnBack")->activeSelf());

    RunFrames(3);  // key 1 and 2 end at 0.051 s
    EXPECT_NEAR(PosAt("Box").y, -945.0f, 1.0f);
    EXPECT_NEAR(RectAt("Box")->localScale().x, 0.05f, 0.005f);
    EXPECT_NEAR(RectAt("Box")->localScale().y, 0.1f, 0.005f);
    RunFrames(5);  // 0.136 s: the idle glows come on
    EXPECT_TRUE(At("Box/IdleOn")->activeSelf());
    EXPECT_TRUE(At("Box/IdleOnBack")->activeSelf());
    RunFrames(7);  // 0.255 s: the top of the jump
    EXPECT_NEAR(PosAt("Box").y, 223.0f, 1.0f);
    EXPECT_NEAR(RectAt("Box/IdleOnBack")->localScale().x, 0.77f, 0.005f);
    RunFrames(22);  // 0.629 s
    EXPECT_EQ(done, 0);
    RunFrames(2);
    EXPECT_EQ(done, 1);
    ExpectNear(PosAt("Box"), 0.0f, -30.0f);
    EXPECT_NEAR(RectAt("Box")->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(RectAt("Box")->localScale().y, 1.0f, 1e-3f);
    // Ten more frames past the end show that the callback is not repeated.
    RunFrames(10);
    EXPECT_EQ(done, 1);
}

// Two callbacks mark different moments: the first when the rewards may appear, the second when the
// chest has gone. Counted from Open, 48 and 50 frames (0.816 s and 0.85 s) enclose 0.833 s, and 66
// and 68 frames (1.122 s and 1.156 s) enclose 1.139 s.
TEST_F(ChestBoxTest, OpenShakesThrowsTheLidRevealsAt0833AndHidesAt1139) {
    ChestBox* chest = MakeChest();
    int opened = 0;
    int done = 0;
    chest->Open([&] { ++opened; }, [&] { ++done; });
    EXPECT_EQ(SoundOf("ChestBox"), "chest_open_01");
    EXPECT_TRUE(At("Box/PoinAction")->activeSelf());
    EXPECT_FALSE(At("Box/FxAction")->activeSelf());
    EXPECT_TRUE(At("Box/All/Top1")->activeSelf());
    EXPECT_FALSE(At("Box/All/Top2")->activeSelf());
    ExpectNear(PosAt("Box/All"), -54.0f, -160.0f);
    ExpectNear(PosAt("Box/All/Light"), -428.0f, 33.0f);

    RunFrames(21);  // 0.357 s: the burst
    EXPECT_TRUE(At("Box/FxAction")->activeSelf());
    EXPECT_FALSE(At("Box/IdleOn")->activeSelf());
    EXPECT_FALSE(At("Box/IdleOnBack")->activeSelf());
    EXPECT_TRUE(At("Box/All/Top1")->activeSelf());
    RunFrames(5);  // 0.442 s: the lid comes off
    EXPECT_FALSE(At("Box/All/Top1")->activeSelf());
    EXPECT_TRUE(At("Box/All/Top2")->activeSelf());
    RunFrames(22);                                      // 0.816 s
    ExpectNear(PosAt("Box/All/Light"), 436.0f, 33.0f);  // the beam swept across by 0.476 s
    EXPECT_EQ(opened, 0);
    RunFrames(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(At("Box")->activeSelf());
    RunFrames(16);  // 1.122 s
    EXPECT_EQ(done, 0);
    RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(At("Box")->activeSelf());
    // Although Box is hidden by now, its children must be back in their rest pose. Otherwise a
    // later Show would bring back a chest with displaced coins or a stretched lid.
    ExpectNear(PosAt("Box/All"), -54.0f, -160.0f);
    ExpectNear(PosAt("Box/All/Coin1"), -39.2f, 141.8f);
    ExpectNear(PosAt("Box/All/Coin4"), 122.8f, 97.4f);
    ExpectNear(PosAt("Box/All/Coin6"), -29.0f, 74.0f);
    EXPECT_NEAR(RectAt("Box/All")->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(RectAt("Box/All/Top2")->localScale().y, 1.0f, 1e-3f);
}

// These two templates have no Light child, so Open must cope with an animation target that is
// absent. The null first callback also checks that the reveal moment passes without one.
TEST_F(ChestBoxTest, SilverAndGoldChestsOpenWithoutTheBeamAndGlint) {
    for (const char* name : {"ChestBoxSilver", "ChestBoxGold"}) {
        SCOPED_TRACE(name);
        ChestBox* chest = MakeChest(name);
        EXPECT_NE(chest->BoxType(), ChestBoxType::Brown);
        EXPECT_EQ(root->transform()->Find("Box/All/Light"), nullptr);
        int done = 0;
        chest->Open(nullptr, [&] { ++done; });
        // 68 frames are 1.156 s, just past the end at 1.139 s.
        RunFrames(68);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(At("Box")->activeSelf());
    }
}

// Covers three interruptions: Show restarted by Show, Show disposed, and Open disposed both before
// and after its first callback.
TEST_F(ChestBoxTest, RestartingOrDisposingNeverRunsTheInterruptedCallbacks) {
    ChestBox* chest = MakeChest();
    int first = 0;
    int second = 0;
    chest->Show([&] { ++first; });
    RunFrames(10);
    chest->Show([&] { ++second; });
    ExpectNear(PosAt("Box"), 0.0f, -993.9f);  // from the reset state again
    // 40 frames are 0.68 s, enough for the second Show to finish. The first one, had it survived,
    // would have ended within this time too.
    RunFrames(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int shown = 0;
    chest->Show([&] { ++shown; });
    RunFrames(5);
    chest->Dispose();
    RunFrames(40);
    EXPECT_EQ(shown, 0);

    int opened = 0;
    int done = 0;
    chest->Open([&] { ++opened; }, [&] { ++done; });
    // 20 frames are 0.34 s, before the reveal at 0.833 s, so neither callback may run afterwards.
    RunFrames(20);
    chest->Dispose();
    RunFrames(80);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(done, 0);

    chest->Open([&] { ++opened; }, [&] { ++done; });
    // 50 frames are 0.85 s: the reveal has happened but the end at 1.139 s has not. Dispose
    // therefore leaves opened at 1 and must hold back done.
    RunFrames(50);
    chest->Dispose();
    RunFrames(40);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(At("Box")->activeSelf());  // stays as it was
}

TEST_F(ChestBoxTest, ShowAfterOpenBringsTheHiddenChestBack) {
    ChestBox* chest = MakeChest();
    chest->Open(nullptr, nullptr);
    // 70 frames are 1.19 s, so Open has finished and hidden Box by itself. The ASSERT below stops
    // the test if it has not, since the rest would then prove nothing.
    RunFrames(70);
    ASSERT_FALSE(At("Box")->activeSelf());
    chest->Show(nullptr);
    EXPECT_TRUE(At("Box")->activeSelf());
    ExpectNear(PosAt("Box"), 0.0f, -993.9f);
}

TEST_F(ChestBoxTest, DestroyingTheChestStopsItsAnimations) {
    ChestBox* chest = MakeChest();
    int done = 0;
    chest->Show([&] { ++done; });
    RunFrames(5);
    // Destroyed without a Dispose call: the component has to end its own animations. The callback
    // captures a local of this test, and 60 frames are well past the 0.646 s at which it would
    // have run.
    engine::Object::Destroy(root);
    RunFrames(60);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace uitest
