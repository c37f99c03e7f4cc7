/*
 * Drives the bottom button bar through page switches, taps and direct calls, then checks which
 * button looks selected, which are locked, which actions ran and when dots and effects show. The
 * fixture builds the bar from its template, connects it to the ScreensManager set up by HudTest
 * and leaves it hidden, so a test first switches to a page to bring it up. Looks are read back
 * from the scene objects under "Canvas/BottomPanel/Content/", locks and dots from the button
 * components. State changes are animated, so final looks are compared only after Selected() has
 * let time run.
 */
#include "ui/hud/HudTestScene.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::BottomPanel;
using kestrune::ui::BottomPanelBtn;
using kestrune::ui::ScreenType;
using testsupport::FindByPath;

// The template's two looks: available 180 wide on "btn_normal", selected 300 on "btn_selected".
constexpr float kAvailableWidth = 180.0f;
constexpr float kSelectedWidth = 300.0f;

// The order matters: Selected() lists its result in this order, and the click test taps in this
// order and expects the recorded actions to follow it.
const std::vector<std::string> kButtons = {"ShopBtn", "CollectionBtn", "BattleBtn", "EventsBtn",
                                           "AchievementBtn"};

class BottomPanelTest : public HudTest {
protected:
    // The base set-up comes first, because it creates the ScreensManager that Init receives.
    void SetUp() override {
        HudTest::SetUp();
        panel = CreateComponent<BottomPanel>("BottomPanel");
        panel->Init(screens.get());
        // Calling record gives back a callback that adds the given label to `clicks`. The callback
        // keeps only the pointer, which stays valid because the labels are string literals.
        auto record = [this](const char* name) { return [this, name] { clicks.push_back(name); }; };
        panel->Load(record("shop"), record("collection"), record("battle"), record("events"),
                    record("quests"));
        // Hidden from the start, so that a shown bar in a test is the work of a page switch and
        // not left over from loading.
        panel->Hide();
        RunFrames(1);
    }

    // The helpers below dereference the result at once, so the name must be one of those in
    // kButtons.
    engine::GameObject* Button(const std::string& name) const {
        return FindByPath("Canvas/BottomPanel/Content/" + name);
    }
    BottomPanelBtn* Btn(const std::string& name) const {
        return Button(name)->GetComponent<BottomPanelBtn>();
    }
    float Width(const std::string& name) const {
        return Button(name)->GetComponent<engine::RectTransform>()->sizeDelta().x;
    }
    // An image without a sprite reads as an empty string, so a comparison fails with a message
    // instead of dereferencing null.
    std::string Background(const std::string& name) const {
        const auto& sprite = Button(name)->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }
    float TitleAlpha(const std::string& name) const {
        return FindByPath("Canvas/BottomPanel/Content/" + name + "/Title")
            ->GetComponent<engine::Text>()
            ->color()
            .a;
    }
    // The selected buttons after the state animations ran out.
    std::vector<std::string> Selected() {
        // Each call moves the scene on by 0.3 s, so anything to be checked straight after a switch
        // has to be read before this.
        RunFor(0.3);
        std::vector<std::string> selected;
        for (const auto& name : kButtons) {
            // An exact comparison with the end width: a button caught between 180 and 300 does not
            // count as selected.
            if (Width(name) == kSelectedWidth) selected.push_back(name);
        }
        return selected;
    }

    BottomPanel* panel = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(BottomPanelTest, EachPageSelectsItsButtonAndTheFullScreenPagesHideTheBar) {
    struct Case {
        ScreenType type;
        bool shown;
        const char* selected;  // "" for none
    };
    // CharacterInfo and CharacterLog share the button of Collections. BetResult and Dungeon keep
    // the bar up with no button selected, and the last three pages take it away.
    const std::vector<Case> cases = {
        {ScreenType::Shop, true, "ShopBtn"},
        {ScreenType::Collections, true, "CollectionBtn"},
        {ScreenType::CharacterInfo, true, "CollectionBtn"},
        {ScreenType::CharacterLog, true, "CollectionBtn"},
        {ScreenType::Bet, true, "BattleBtn"},
        {ScreenType::BetResult, true, ""},
        {ScreenType::Events, true, "EventsBtn"},
        {ScreenType::DailyQuest, true, "AchievementBtn"},
        {ScreenType::Dungeon, true, ""},
        {ScreenType::Tutorial1, false, ""},
        {ScreenType::Tutorial2, false, ""},
        {ScreenType::DungeonBattle, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Every case arrives from a different page, so the switch under test is a real change and
        // has an old selection to undo. For Events the detour selects AchievementBtn first;
        // DailyQuest, which owns that button, comes from Shop instead.
        SwitchTo(ScreenType::DailyQuest == c.type ? ScreenType::Shop : ScreenType::DailyQuest);
        SwitchTo(c.type);
        // No frame has run since the switch, so showing, hiding and readiness must take effect at
        // once and not at the end of an animation.
        EXPECT_EQ(panel->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(panel->IsReadyForInteraction(), c.shown);
        if (!c.shown) continue;
        const std::vector<std::string> expected =
            *c.selected ? std::vector<std::string>{c.selected} : std::vector<std::string>{};
        // This has to come before the loop below, since its 0.3 s brings the pictures and title
        // alphas to their final state.
        EXPECT_EQ(Selected(), expected);
        for (const auto& name : kButtons) {
            // Compares text, not pointers. With "" no name matches, so all five buttons are
            // expected open, on the normal picture and without a title.
            const bool selected = name == c.selected;
            EXPECT_EQ(Btn(name)->IsLocked(), selected) << name;
            EXPECT_EQ(Background(name), selected ? "btn_selected" : "btn_normal") << name;
            EXPECT_FLOAT_EQ(TitleAlpha(name), selected ? 1.0f : 0.0f) << name;
        }
    }
}

TEST_F(BottomPanelTest, ShowingRaisesTheReadyEventEveryTime) {
    int raised = 0;
    auto subscription = panel->ReadyForInteractionEvent.Subscribe([&] { ++raised; });
    SwitchTo(ScreenType::Shop);
    SwitchTo(ScreenType::Bet);
    // The second switch finds the bar already up and still raises the event, so subscribers cannot
    // take it as a change from hidden to shown.
    EXPECT_EQ(raised, 2);
    SwitchTo(ScreenType::DungeonBattle);
    EXPECT_FALSE(panel->IsReadyForInteraction());
    EXPECT_EQ(raised, 2);
}

TEST_F(BottomPanelTest, AnInfoPageReplaysTheCollectionSelectionFromTheAvailableLook) {
    SwitchTo(ScreenType::Collections);
    RunFor(0.3);
    SwitchTo(ScreenType::CharacterInfo);
    // Read before time runs: the button is back on its available picture, although it was selected
    // a moment ago, but is locked already. The 0.3 s inside Selected() then bring the selected
    // look back.
    EXPECT_EQ(Background("CollectionBtn"), "btn_normal");
    EXPECT_TRUE(Btn("CollectionBtn")->IsLocked());
    EXPECT_EQ(Selected(), std::vector<std::string>{"CollectionBtn"});
    EXPECT_EQ(Background("CollectionBtn"), "btn_selected");
}

TEST_F(BottomPanelTest, TheBetTutorialSelectsBattleAndKeepsThePreviousButtonShut) {
    SwitchTo(ScreenType::Collections);
    SwitchTo(ScreenType::BetTutorial);
    EXPECT_EQ(Selected(), std::vector<std::string>{"BattleBtn"});
    EXPECT_EQ(Width("CollectionBtn"), kAvailableWidth);
    // Look and lock are separate: the button has shrunk to its available width and still takes no
    // action.
    EXPECT_TRUE(Btn("CollectionBtn")->IsLocked());
    // Only the button selected last is opened again by the next switch; the tutorial's end
    // unlocks the bar.
    SwitchTo(ScreenType::Shop);
    EXPECT_FALSE(Btn("BattleBtn")->IsLocked());
    EXPECT_TRUE(Btn("CollectionBtn")->IsLocked());
    panel->Unlock();
    EXPECT_FALSE(Btn("CollectionBtn")->IsLocked());
}

TEST_F(BottomPanelTest, ButtonsRunTheirActionsButNotWhenSelectedOrLocked) {
    SwitchTo(ScreenType::Bet);
    RunFor(0.3);
    for (const auto& name : kButtons) {
        // Click reports success for BattleBtn too. The tap reaches the selected button and only
        // its action is held back, which is why "battle" is absent from the list below.
        ASSERT_TRUE(Click("Canvas/BottomPanel/Content/" + name)) << name;
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"shop", "collection", "events", "quests"}));

    clicks.clear();
    panel->Lock();
    for (const auto& name : kButtons) Click("Canvas/BottomPanel/Content/" + name);
    EXPECT_TRUE(clicks.empty());
    panel->Unlock();
    Click("Canvas/BottomPanel/Content/ShopBtn");
    EXPECT_EQ(clicks, std::vector<std::string>{"shop"});
}

TEST_F(BottomPanelTest, RedDotsShowAndHidePerButton) {
    SwitchTo(ScreenType::Bet);
    struct Case {
        const char* button;
        void (BottomPanel::*show)();
        void (BottomPanel::*hide)();
    };
    const std::vector<Case> cases = {
        {"ShopBtn", &BottomPanel::ShowShopNotificationLabel,
         &BottomPanel::HideShopNotificationLabel},
        {"CollectionBtn", &BottomPanel::ShowCollectionsNotificationLabel,
         &BottomPanel::HideCollectionsNotificationLabel},
        {"BattleBtn", &BottomPanel::ShowBetsNotificationLabel,
         &BottomPanel::HideBetsNotificationLabel},
        {"EventsBtn", &BottomPanel::ShowEventsNotificationLabel,
         &BottomPanel::HideEventsNotificationLabel},
        {"AchievementBtn", &BottomPanel::ShowQuestsNotificationLabel,
         &BottomPanel::HideQuestsNotificationLabel},
    };
    // The bar through a local: g++ 12 with -fsanitize=vptr loads the fixture's `this` for
    // `(panel->*pmf)()` only on the virtual-function branch of the call, and the non-virtual
    // branch then reads a stale register ("invalid vptr" / misaligned address in the sanitizer
    // build).
    BottomPanel& bar = *panel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        (bar.*c.show)();
        // All five buttons are checked for each dot, so a method that lights a second or a wrong
        // button fails as well.
        for (const auto& name : kButtons) {
            EXPECT_EQ(Btn(name)->IsNotificationLabelEnable(), name == c.button) << name;
        }
        (bar.*c.hide)();
        EXPECT_FALSE(Btn(c.button)->IsNotificationLabelEnable());
    }
    // A dot on a hidden bar is not visible.
    panel->ShowShopNotificationLabel();
    panel->Hide();
    // The dot itself was not switched off, so false here comes from hiding the bar.
    EXPECT_FALSE(Btn("ShopBtn")->IsNotificationLabelEnable());
}

TEST_F(BottomPanelTest, ArrivingIconsPulseTheButtonInStep) {
    SwitchTo(ScreenType::Bet);
    BottomPanelBtn* collection = panel->CollectionBtn();
    engine::GameObject* effects = FindByPath("Canvas/BottomPanel/Content/CollectionBtn/Effects");
    // Three icons arrive before any time passes. The checks then fall at 0.39 s, 0.45 s and 0.75 s
    // after this: nothing yet, swollen with the effects on, and back to size with the effects
    // still on.
    for (int i = 0; i < 3; ++i) collection->ShowEffect();
    RunFor(0.39);
    EXPECT_FALSE(effects->activeSelf());
    RunFor(0.06);  // within the first swell
    EXPECT_TRUE(effects->activeSelf());
    EXPECT_GT(collection->transform()->localScale().x, 1.0f);
    RunFor(0.3);
    // The scale must return to 1 exactly, so repeated calls may not add up and leave the button
    // enlarged.
    EXPECT_FLOAT_EQ(collection->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(effects->activeSelf());
    // The button gives out its own transform as the end point, unlike CurrencyPanel, which gives
    // out a child.
    EXPECT_EQ(collection->GetTransformFinishHudAnim(), collection->transform());
}

}  // namespace
}  // namespace uitest
