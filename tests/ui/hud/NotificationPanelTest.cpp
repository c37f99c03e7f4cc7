/*
 * Drives one notification panel through its banners and checks what the strip shows, when it hides
 * and which taps reach a callback. SetUp fills the libraries from one JSON document, gives the
 * panel fakes for targeting, server time and windows, loads it and switches to the Bet page. The
 * tests then advance the clock and read the strip's labels and icon by path. The fakes belong to
 * the fixture, so a test can change an answer before a call and read the recorded taps and windows
 * after it.
 */
#include "ui/hud/HudTestScene.h"

#include "content/library/BannerLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/IServerTimeSource.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/json/FieldSerializer.h"
#include "server/responses/ResponseEvent.h"
#include "ui/hud/IHudWindows.h"
#include "ui/hud/NotificationPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ResponseEvent;
using kestrune::ui::NotificationPanel;
using kestrune::ui::ScreenType;

// Timed banners of 3 s, the dummy after 5 s of real time, one dungeon without a time window.
constexpr const char* kLibrary = R"({
  "control": {"client": {"notification": {"dummyDelay": 5}}},
  "dungeon": [{"id": 1}],
  "banner": [
    {"id": 1, "description": "{charName} won! Go {charName}!", "showDuration": 3, "actionInfo": "See the fight"},
    {"id": 2, "description": "{charName} lost", "showDuration": 3, "actionInfo": "See the fight"},
    {"id": 5, "description": "{charName} mutated", "showDuration": 3, "actionInfo": "Look"},
    {"id": 7, "description": "Level up", "showDuration": 3, "actionInfo": "Profile"},
    {"id": 3, "description": "Bet won", "showDuration": 3, "actionInfo": "Take it"},
    {"id": 17, "description": "Nothing new", "showDuration": 0, "actionInfo": "Play on"},
    {"id": 18, "description": "The boss is here", "showDuration": 0, "actionInfo": "Fight"}
  ]})";

// Gives the same answer for whatever targeting list it is asked about, so a test opens or closes
// the dungeon by flipping `passes`.
class Targeting : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return passes;
    }
    bool passes = true;
};

class ServerTime : public kestrune::IServerTimeSource {
public:
    // A constant, so the server time stands still however long a test runs.
    std::int32_t GetCachedServerTime() const override { return 1773144000; }
};

class Windows : public kestrune::ui::IHudWindows {
public:
    // Records the request instead of opening a window. Tests compare the whole list, so a repeated
    // or extra call fails too.
    void ShowDungeonLeagues() override { opened.push_back("leagues"); }
    void ShowProfile(std::shared_ptr<kestrune::RateUsController>) override {
        opened.push_back("profile");
    }
    std::vector<std::string> opened;
};

// `winner` is matched with the card ids, not the names: "a" makes Arno the winner and Bea the
// loser, "b" the reverse. No base image is set, which keeps the names available at once.
ResponseEvent Battle(const std::string& winner) {
    ResponseEvent event;
    event.winner = winner;
    event.cards = std::vector<kestrune::ResponseChar>(2);
    (*event.cards)[0].id = "a";
    (*event.cards)[0].name = "Arno";
    (*event.cards)[1].id = "b";
    (*event.cards)[1].name = "Bea";
    return event;
}

class NotificationPanelTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        document = std::make_shared<kestrune::LibrariesData>(
            json::FromJson<kestrune::LibrariesData>(kLibrary));
        // The libraries are filled before the panel is loaded, because Load already arms the first
        // dummy and its delay.
        banners.Load(document);
        control.Load(document);
        dungeons.Load(document);
        panel = CreateComponent<NotificationPanel>("NotificationPanel");
        panel->Init(screens.get(), nullptr, player.get(), nullptr, &targeting, &serverTime,
                    &windows);
        panel->Load();
        // Bet is a page that lets banners through, unlike Shop and Dungeon, so the tests start
        // with nothing held back.
        SwitchTo(ScreenType::Bet);
        RunFrames(1);
    }

    bool Shown() const { return panel->gameObject()->activeSelf(); }
    std::string Description() { return TextAt("Canvas/NotificationPanel/Strip/Description"); }
    std::string Action() { return TextAt("Canvas/NotificationPanel/Strip/Subdescription"); }
    std::string Icon() {
        const auto& sprite = testsupport::FindByPath("Canvas/NotificationPanel/Strip/Icon")
                                 ->GetComponent<engine::Image>()
                                 ->sprite();
        // An image without a sprite reads as an empty name, so a missing icon fails the comparison
        // instead of crashing the test.
        return sprite ? sprite->name() : "";
    }
    NotificationPanel::OnClick Record(const char* name) {
        // Captures the pointer, not the text, so `name` has to outlive the callback. The string
        // literals passed here do.
        return [this, name] { taps.push_back(name); };
    }

    std::shared_ptr<kestrune::LibrariesData> document;
    kestrune::BannerLibrary banners;
    kestrune::ControlLibrary control;
    kestrune::DungeonLibrary dungeons;
    Targeting targeting;
    ServerTime serverTime;
    Windows windows;
    NotificationPanel* panel = nullptr;
    std::vector<std::string> taps;
};

TEST_F(NotificationPanelTest, ATimedBannerStaysItsDurationThenGivesWayToTheDummy) {
    RunFor(6.0);  // the first dummy, armed by the load
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Description(), "Nothing new");

    // The dummy is on the strip at this point, so this also shows that a timed banner replaces it
    // without waiting.
    auto task = panel->ShowLevelupUser({}, Record("profile"));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Description(), "Level up");
    EXPECT_EQ(Action(), "Profile");
    EXPECT_EQ(Icon(), "profile_level_badge");
    // 2.9 s is just under the banner's 3 s and 2.9 + 0.2 = 3.1 s just over it, so the two checks
    // bracket the hide. The task ends with the hide, not with the appearance.
    RunFor(2.9);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(task.IsCompleted());
    RunFor(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(task.IsCompleted());

    // The dummy's 5 s count from the hide, about 0.1 s ago. Another 4.8 s makes about 4.9 s, still
    // hidden; 0.3 s more goes past the delay.
    RunFor(4.8);
    EXPECT_FALSE(Shown());
    RunFor(0.3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Description(), "Nothing new");
    EXPECT_EQ(Icon(), "btn_normal");
}

TEST_F(NotificationPanelTest, NamedBannersPutTheCardsNameInEveryPlaceholder) {
    struct Case {
        const char* name;
        std::function<tasks::Task<void>(NotificationPanel&)> show;
        const char* description;
    };
    // The winner varies to tell the rules apart: with winner "a" the lose banner picks Bea, while
    // the card event takes Arno even though "b" won. The win template holds the placeholder twice,
    // which catches a replacement that stops at the first one.
    const std::vector<Case> cases = {
        {"won by the first card",
         [](NotificationPanel& p) { return p.ShowBattleWin(Battle("a"), {}); },
         "Arno won! Go Arno!"},
        {"won by the second card",
         [](NotificationPanel& p) { return p.ShowBattleWin(Battle("b"), {}); }, "Bea won! Go Bea!"},
        {"lost: the card that is not the winner",
         [](NotificationPanel& p) { return p.ShowBattleLose(Battle("a"), {}); }, "Bea lost"},
        {"a card event: its first card",
         [](NotificationPanel& p) { return p.ShowModifyComplete(Battle("b"), {}); },
         "Arno mutated"},
        {"no placeholder", [](NotificationPanel& p) { return p.ShowBetWin(Battle("a"), {}); },
         "Bet won"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = c.show(*panel);
        // Read without running a frame: with no base image on the cards the name is in place as
        // soon as the call returns.
        EXPECT_EQ(Description(), c.description);
        // Outlasts the 3 s banner, so each case is finished before the next one takes the strip.
        RunFor(3.1);
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(NotificationPanelTest, ANameThatCannotBeLoadedFallsBackToTheCardsOwnName) {
    ResponseEvent event = Battle("a");
    (*event.cards)[0].baseImage = "chars/missing/base.jpg";
    auto task = panel->ShowBattleWin(event, {});
    // The text may arrive some frames after the call, so the label is polled. The limit of 120
    // frames keeps a label that stays empty from hanging the test; the check below then fails.
    for (int frame = 0; frame < 120 && Description().empty(); ++frame) RunFrames(1);
    EXPECT_EQ(Description(), "Arno won! Go Arno!");
}

TEST_F(NotificationPanelTest, TheShopHidesTheStripAtOnceAndItsTimerEndsWithoutTheDummy) {
    auto task = panel->ShowLevelupUser({}, Record("profile"));
    // Hiding the strip and ending the wait are separate: the strip goes at once, while the task
    // completes later. The 10 s below cover the 3 s banner and the 5 s dummy delay with 2 s to
    // spare.
    SwitchTo(ScreenType::Shop);
    EXPECT_FALSE(Shown());
    RunFor(10.0);  // the banner's wait ran out and armed the dummy, which the shop keeps out
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(Shown());

    // Leaving the shop brings the dummy after its delay.
    SwitchTo(ScreenType::Collections);
    // The delay starts afresh on leaving the shop, however long the stay was: still hidden at 4.9
    // s, shown by 5.1 s.
    RunFor(4.9);
    EXPECT_FALSE(Shown());
    RunFor(0.2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Description(), "Nothing new");
}

TEST_F(NotificationPanelTest, SwitchingBetweenOtherPagesLeavesTheBannerInPlace) {
    auto task = panel->ShowLevelupUser({}, Record("profile"));
    SwitchTo(ScreenType::Collections);
    // Neither page is the shop, the one that takes a running banner off the strip.
    SwitchTo(ScreenType::DailyQuest);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Description(), "Level up");
}

TEST_F(NotificationPanelTest, ATapOpensTheBannersTargetButNotOnTheDummyOrWhenLocked) {
    auto task = panel->ShowLevelupUser({}, Record("profile"));
    // This tap has to land, or the later checks that the count stays at 1 would prove nothing.
    ASSERT_TRUE(Click("Canvas/NotificationPanel"));
    EXPECT_EQ(taps, std::vector<std::string>{"profile"});
    // The strip stays after a tap.
    EXPECT_TRUE(Shown());

    panel->Lock();
    Click("Canvas/NotificationPanel");
    EXPECT_EQ(taps.size(), 1u);
    panel->UnLock();

    // From the banner's start, 3 s of showing and 5 s of delay make 8 s, so 9 s is past both. The
    // banner's callback must not carry over to the dummy.
    RunFor(9.0);  // hidden, then the dummy
    ASSERT_EQ(Description(), "Nothing new");
    Click("Canvas/NotificationPanel");
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(NotificationPanelTest, TheBossBattleBannerNeedsAnOpenDungeonAndAPageThatAllowsIt) {
    // The first dummy needs 5 s, so the strip is still empty and the checks see just what
    // TryShowBattleEvent does. Here the page allows the banner and targeting refuses it.
    targeting.passes = false;
    panel->TryShowBattleEvent();
    EXPECT_FALSE(Shown());

    targeting.passes = true;
    // The other way round: targeting passes and the page refuses. Each condition is tested while
    // the other one is met.
    SwitchTo(ScreenType::Dungeon);
    panel->TryShowBattleEvent();
    EXPECT_FALSE(Shown());

    SwitchTo(ScreenType::Bet);
    panel->TryShowBattleEvent();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Description(), "The boss is here");
    EXPECT_EQ(Icon(), "card_back_legendary");
    // No timer: it stays.
    RunFor(20.0);
    EXPECT_TRUE(Shown());
    // Shown() alone could not tell the boss banner from a dummy that replaced it during the 20 s.
    // The tap can, since it opens the leagues.
    Click("Canvas/NotificationPanel");
    EXPECT_EQ(windows.opened, std::vector<std::string>{"leagues"});
}

TEST_F(NotificationPanelTest, TheTutorialBannerRaisesItsReadyEventEveryTime) {
    // Declared before the subscription so that it outlives it: the callback writes to this local.
    int raised = 0;
    auto subscription = panel->ReadyForInteractionEvent.Subscribe([&] { ++raised; });
    // The task is complete on return, unlike that of a timed banner. The second call finds the
    // same banner on the strip and must still raise the event, hence a count of 2.
    EXPECT_TRUE(panel->ShowBetTutorialWin(Record("tutorial")).IsCompleted());
    EXPECT_TRUE(panel->IsReadyForInteraction());
    EXPECT_TRUE(panel->ShowBetTutorialWin(Record("tutorial")).IsCompleted());
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Description(), "Bet won");
    // The bet banner's library entry lasts 3 s, yet the tutorial uses its text without that timer:
    // after 20 s it is still up and still takes a tap.
    RunFor(20.0);
    EXPECT_TRUE(Shown());
    Click("Canvas/NotificationPanel");
    EXPECT_EQ(taps, std::vector<std::string>{"tutorial"});
    // Hiding by hand also withdraws the readiness, so it does not linger while the strip is off.
    panel->Hide(false);
    EXPECT_FALSE(panel->IsReadyForInteraction());
}

}  // namespace
}  // namespace uitest
