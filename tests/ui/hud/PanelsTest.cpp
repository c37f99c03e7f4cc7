/*
 * Checks the small HUD panels one at a time, built from the shipped templates: the profile badge
 * with its level and progress bar, and the behaviour the button panels share. MakeProfile writes
 * the player's data before the panel exists, while SetPlayer changes it later and dispatches the
 * change, which makes the panel update. The reading and tapping helpers work on the object in
 * `root`, so a panel has to be created before they are called.
 */
#include "ui/ShippedUi.h"

#include "content/library/LibrariesData.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/GameClientParts.h"
#include "ui/hud/FullscreenPanel.h"
#include "ui/hud/ProfilePanel.h"
#include "ui/hud/SettingsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace uitest {
namespace {

using kestrune::ui::ButtonPanel;
using kestrune::ui::ProfilePanel;

class PanelsTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        // The bar shows the xp divided by the next level's threshold, counted from zero and not
        // from the current level's own: level 2 with 100 xp gives 100 / 400 = 0.25, although that
        // level has just begun.
        levels.Load(kestrune::LibrariesData::Parse(
            R"({"userLevel": [{"id": 1, "xp": 0}, {"id": 2, "xp": 100}, {"id": 3, "xp": 400}]})"));
        player = std::make_shared<kestrune::PlayerController>(
            testsupport::MakeTestGameStorage(), std::make_shared<kestrune::SyncController>());
        player->Load(std::make_shared<kestrune::ServerData>());
        player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    }
    void TearDown() override {
        player->Dispose();
        ShippedUiTest::TearDown();
    }

    // Both values are written before the one dispatch, so listeners do not see the new level with
    // the old xp.
    void SetPlayer(int level, int xp) {
        player->ServerData().Level = level;
        player->ServerData().Xp = xp;
        player->DispatchDataChanged();
    }
    // Needs no dispatch: the data is in place before the panel is created, and Init and Load pick
    // it up.
    ProfilePanel* MakeProfile(int level, int xp) {
        player->ServerData().Level = level;
        player->ServerData().Xp = xp;
        root = Create("ProfilePanel");
        auto* panel = root->GetComponent<ProfilePanel>();
        panel->Init(player);
        panel->Load([this] { ++clicks; });
        return panel;
    }
    float Fill() const {
        return root->transform()
            ->Find("XpProgress")
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->fillAmount();
    }
    std::string Level() const {
        return root->transform()
            ->Find("Button/Level")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    }
    // Raises the button's click event directly, without a pointer. It tests the listener, not
    // whether the button can be hit on screen.
    void Tap() {
        root->transform()
            ->Find("Button")
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->onClick()
            .Invoke();
    }

    kestrune::UserLevelLibrary levels;
    std::shared_ptr<kestrune::PlayerController> player;
    engine::GameObject* root = nullptr;
    int clicks = 0;
};

TEST_F(PanelsTest, LevelBadgeFillsTowardsTheNextLevelOver02Seconds) {
    MakeProfile(2, 100);  // the next level needs 400
    EXPECT_EQ(Level(), "2");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);  // from the template's empty bar
    RunFrames(6);
    EXPECT_NEAR(Fill(), 0.25f * 0.51f, 0.01f);  // linear: 0.102 s of 0.2 s
    // Twelve frames make 0.204 s, just past the 0.2 s, so the fill has reached its end value.
    RunFrames(6);
    EXPECT_NEAR(Fill(), 0.25f, 1e-4f);

    SetPlayer(2, 200);
    // No frame has run since the change, so the bar still stands at the old value. It grows from
    // there to 200 / 400 = 0.5, not from zero again.
    EXPECT_NEAR(Fill(), 0.25f, 1e-4f);
    RunFrames(12);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
}

TEST_F(PanelsTest, AfterALevelUpTheBarDropsAtOnceAndAtTheLastLevelItIsFull) {
    MakeProfile(2, 300);
    RunFrames(12);
    ASSERT_NEAR(Fill(), 0.75f, 1e-4f);
    SetPlayer(1, 10);  // a new, lower fill: no animation
    EXPECT_EQ(Level(), "1");
    // 10 / 100 = 0.1, read without running a frame: a lower fill is set at once, where a higher
    // one takes 0.2 s.
    EXPECT_NEAR(Fill(), 0.1f, 1e-4f);
    // There is no next threshold to divide by, so the bar is full whatever the xp, even at 50,
    // below this level's own 400.
    SetPlayer(3, 50);  // the last level
    RunFrames(12);
    EXPECT_NEAR(Fill(), 1.0f, 1e-4f);
}

TEST_F(PanelsTest, EachSmallPanelRunsItsActionOnATapAndShowsAndHides) {
    for (const char* name : {"ProfilePanel", "SettingsPanel", "FullscreenPanel"}) {
        SCOPED_TRACE(name);
        root = Create(name);
        RunFrames(1);  // the button starts listening
        // Looked up by the base type the three panels share. The profile panel alone also needs a
        // player before Load.
        auto* panel = root->GetComponent<ButtonPanel>();
        ASSERT_NE(panel, nullptr);
        if (auto* profile = dynamic_cast<ProfilePanel*>(panel)) profile->Init(player);
        clicks = 0;
        panel->Load([this] { ++clicks; });
        panel->Load([this] { clicks += 10; });  // a second load replaces the action
        Tap();
        // 1 would mean the first action was kept, 11 that both ran.
        EXPECT_EQ(clicks, 10);
        panel->Hide();
        EXPECT_FALSE(root->activeSelf());
        panel->Show();
        EXPECT_TRUE(root->activeSelf());
        panel->Dispose();
        // The button object is still there, but Dispose has cut the action off, so the count
        // stays.
        Tap();
        EXPECT_EQ(clicks, 10);
    }
}

}  // namespace
}  // namespace uitest
