/*
 * Drives EventsController against recording fakes and checks which events it stores, which banners
 * it shows and when, and where a click leads. Events go in through OnEventGetHandler() or as the
 * answer to the history request; the banner loop begins only after that answer, so most tests use
 * Started(). RunFor() moves the engine time that the loop's pauses follow, AdvanceSeconds() the
 * clock that showDelay is measured by. The loop shows queued event banners first; with the queue
 * empty it waits 15 s, then shows one information banner or, with none due, offers the dungeon
 * banner.
 */
#include "player/EventsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/library/BannerLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/Time.h"
#include "platform/tasks/Waits.h"
#include "player/CharactersController.h"
#include "player/EnergyController.h"
#include "player/IEventsHistorySource.h"
#include "player/INotificationPanel.h"
#include "player/INotificationWindows.h"
#include "player/MoneyController.h"
#include "player/MoneyData.h"
#include "player/RateUsController.h"
#include "player/SessionControllersFixture.h"
#include "server/game/EEventStatus.h"
#include "server/game/EEventType.h"
#include "server/game/TimeUtil.h"

namespace kestrune {
namespace {

using ScreenType = INotificationScreens::ScreenType;

// Records every banner with the engine time it came at; each stays `durationMs`.
class RecordingPanel : public INotificationPanel {
public:
    // Copies the event's id and type, so a record can be checked after the controller has dropped
    // the event. The click handler is kept and run by the test, often after later banners have
    // come.
    struct Shown {
        std::string kind;
        std::string eventId;
        std::int32_t type = 0;
        double at = 0;
        OnClick onClick;
    };

    tasks::Task<void> ShowModifyComplete(const ResponseEvent& e, OnClick c) override {
        return Show("modify", e, std::move(c));
    }
    tasks::Task<void> ShowBattleWin(const ResponseEvent& e, OnClick c) override {
        return Show("battleWin", e, std::move(c));
    }
    tasks::Task<void> ShowBattleLose(const ResponseEvent& e, OnClick c) override {
        return Show("battleLose", e, std::move(c));
    }
    tasks::Task<void> ShowCardSwitch(const ResponseEvent& e, OnClick c) override {
        return Show("cardSwitch", e, std::move(c));
    }
    tasks::Task<void> ShowBetWin(const ResponseEvent& e, OnClick c) override {
        return Show("betWin", e, std::move(c));
    }
    tasks::Task<void> ShowBetLose(const ResponseEvent& e, OnClick c) override {
        return Show("betLose", e, std::move(c));
    }
    tasks::Task<void> ShowLevelupUser(const ResponseEvent& e, OnClick c) override {
        return Show("levelupUser", e, std::move(c));
    }
    tasks::Task<void> ShowLevelupChar(const ResponseEvent& e, OnClick c) override {
        return Show("levelupChar", e, std::move(c));
    }
    tasks::Task<void> ShowUnreadEvents(const ResponseEvent& e, OnClick c) override {
        return Show("unread", e, std::move(c));
    }
    tasks::Task<void> ShowCanBuy(const ResponseEvent& e, OnClick c) override {
        return Show("canBuy", e, std::move(c));
    }
    tasks::Task<void> ShowBurnedCard(const ResponseEvent& e, OnClick c) override {
        return Show("burned", e, std::move(c));
    }
    tasks::Task<void> ShowEnergyFull(const ResponseEvent& e, OnClick c) override {
        return Show("energyFull", e, std::move(c));
    }
    tasks::Task<void> ShowBetTutorialWin(OnClick c) override {
        return Show("tutorialBetWin", ResponseEvent{}, std::move(c));
    }
    void TryShowBattleEvent() override { battleEventTries.push_back(engine::Time::time()); }

    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& s : shown) kinds.push_back(s.kind);
        return kinds;
    }

    std::vector<Shown> shown;
    std::vector<double> battleEventTries;
    // Engine time a banner stays up. The loop awaits it before going on, so it decides how many
    // banners fit into a RunFor().
    int durationMs = 3000;

private:
    // An ordinary function, not a coroutine: the record is written at the call itself, before
    // anyone awaits the returned delay. The test of ShowTutorialNotification() runs no engine time
    // and depends on this.
    tasks::Task<void> Show(const char* kind, const ResponseEvent& e, OnClick c) {
        shown.push_back({kind, e.id, e.type, engine::Time::time(), std::move(c)});
        return tasks::Delay(durationMs);
    }
};

class FakeScreens : public INotificationScreens {
public:
    ScreenType CurrentScreenType() const override { return current; }
    void SwitchToEvents(EventsTab tab) override {
        switched.push_back(tab == EventsTab::Bets ? "events bets" : "events myCards");
    }
    void SwitchToShopFromNotification() override { switched.push_back("shop"); }
    void SwitchToCollections() override { switched.push_back("collections"); }
    void SwitchToBet() override { switched.push_back("bet"); }
    void SwitchToCharacterInfo(const std::string& id, bool isBurn) override {
        switched.push_back("character " + id + (isBurn ? " burn" : ""));
    }

    ScreenType current = ScreenType::Collections;
    std::vector<std::string> switched;
};

class FakeWindows : public INotificationWindows {
public:
    void ShowBetResult(const ResponseEvent& e, const std::string& openFrom) override {
        opened.push_back("result " + e.id + " '" + openFrom + "'");
    }
    // A missing RateUsController is logged differently, which lets a test see that the controller
    // passed on the one it was given.
    void ShowProfile(std::shared_ptr<RateUsController> rateUs) override {
        opened.push_back(rateUs ? "profile" : "profile without rate-us");
    }
    std::vector<std::string> opened;
};

// Keeps the request; the test answers it.
class FakeHistory : public IEventsHistorySource {
public:
    void EventsHistoryRequest(std::int32_t olderThan, std::int32_t count, Callback callback,
                              std::function<void()> = nullptr) override {
        requests.push_back({olderThan, count});
        callbacks.push_back(std::move(callback));
    }
    // Answers the latest request, so one must have been made. Callbacks stay in the list: a test
    // can answer the same request again or hold one until its controller is gone.
    void Answer(const std::vector<ResponseEvent>& events) { callbacks.back()(events); }

    std::vector<std::pair<std::int32_t, std::int32_t>> requests;
    std::vector<Callback> callbacks;
};

// The stamp is left at its default, so tests about the history's time limit set it themselves. The
// targetId differs from the id, so the logged screen switches show that a click opened the card
// and did not use the event's own id.
ResponseEvent MakeEvent(const std::string& id, EEventType type,
                        EEventStatus status = EEventStatus::New) {
    ResponseEvent e;
    e.id = id;
    e.type = static_cast<std::int32_t>(type);
    e.status = static_cast<std::int32_t>(status);
    e.targetId = "card-" + id;
    return e;
}

std::vector<std::string> Ids(const std::vector<ResponseEvent>& events) {
    std::vector<std::string> ids;
    for (const auto& e : events) ids.push_back(e.id);
    return ids;
}

// Banners 9, 11, 12 and 13 each at most once per 100 s of the server clock; a feed of at most
// 5 events; level 1 holds 10 energy; chest 1 costs 5 diamonds, chest 2 costs 5 coins.
class EventsControllerTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        // Frames of 0.1 s explain the tolerances below: 0.21 allows two of them.
        SetStep(0.1f);
        LoadLibrary(control, R"({"control":{"client":{"maxEventsCount":5}}})");
        LoadLibrary(banners, R"({"banner":[{"id":9,"banner":{"showDelay":100}},
            {"id":11,"banner":{"showDelay":100}},{"id":12,"banner":{"showDelay":100}},
            {"id":13,"banner":{"showDelay":100}}]})");
        LoadLibrary(levels, R"({"userLevel":[{"id":1,"xp":0,"maxEnergy":10}]})");
        LoadLibrary(shop, R"({"shop":[{"id":1,"type":1,"price":[{"id":1,"data":{"currency1":5}}]},
                                      {"id":2,"type":1,"price":[{"id":2,"data":{"currency2":5}}]},
                                      {"id":3,"type":2,"price":[{"id":1,"data":{"currency1":1}}]}]})");
        server().Level = 1;
        server().Energy.Count = 5;
        // The 100 of Currency2 would pay for shop row 2, yet no chest banner comes in these tests
        // until Currency1 reaches 5.
        server().Money.Counts = {{MoneyData::Currency1, 0}, {MoneyData::Currency2, 100}};
    }

    // The controller goes first, before the base fixture tears down what it set up. It is null
    // when a test made none or reset it itself.
    void TearDown() override {
        if (controller) controller->Dispose();
        controller.reset();
        SessionControllersTest::TearDown();
    }

    // Replaces the previous controller, so a reference from an earlier call is dead afterwards.
    // The panel, screens, windows and history are shared by all controllers of a test and keep
    // their records, which is why loops over cases clear them.
    EventsController& Make() {
        characters = std::make_shared<CharactersController>(player, nullptr, nullptr);
        energy = std::make_shared<EnergyController>(player, nullptr);
        money = std::make_shared<MoneyController>(player);
        rateUs = std::make_shared<RateUsController>(player, characters, nullptr);
        controller = std::make_unique<EventsController>(panel, player, screens, windows, characters,
                                                        energy, money, rateUs, history);
        return *controller;
    }

    // Activates and answers the history with `feed` at engine time 0.
    EventsController& Started(const std::vector<ResponseEvent>& feed = {}) {
        auto& events = Make();
        events.Activate();
        history->Answer(feed);
        return events;
    }

    void AddBurningCard(const std::string& id, std::int32_t secondsLeft) {
        CharactersData::Character card;
        card.Id = id;
        card.State = ECharState::Temp;
        card.StateCompleteStamp = Now() + secondsLeft;
        server().Characters.BurnCharacters.push_back(card);
    }

    ControlLibrary control;
    BannerLibrary banners;
    UserLevelLibrary levels;
    ShopLibrary shop;
    std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<FakeWindows> windows = std::make_shared<FakeWindows>();
    std::shared_ptr<FakeHistory> history = std::make_shared<FakeHistory>();
    std::shared_ptr<CharactersController> characters;
    std::shared_ptr<EnergyController> energy;
    std::shared_ptr<MoneyController> money;
    std::shared_ptr<RateUsController> rateUs;
    std::unique_ptr<EventsController> controller;
};

TEST_F(EventsControllerTest, NewEventsAreStoredOnceAnnouncedAndQueued) {
    auto& events = Make();
    int changes = 0;
    std::vector<std::vector<std::string>> announced;
    auto changed = events.OnInternalDataChanged().Subscribe([&] { ++changes; });
    auto got = events.OnNewEventGet.Subscribe(
        [&](const std::vector<ResponseEvent>& batch) { announced.push_back(Ids(batch)); });

    // Each entry tries one rule: burn is not stored, the second a is a duplicate, and done is
    // stored but, being Complete already, left out of the announcement. Only a and b are both
    // stored and announced.
    events.OnEventGetHandler({MakeEvent("a", EEventType::BattleDone),
                              MakeEvent("burn", EEventType::CardBurned),
                              MakeEvent("a", EEventType::BattleDone),
                              MakeEvent("done", EEventType::BetWinner, EEventStatus::Complete),
                              MakeEvent("b", EEventType::UserLevelUp)});
    EXPECT_EQ(Ids(events.Events()), (std::vector<std::string>{"a", "done", "b"}));
    EXPECT_EQ(changes, 3) << "one per stored event; the copy of a is not stored again";
    EXPECT_EQ(announced, (std::vector<std::vector<std::string>>{{"a", "b"}}));

    events.OnEventGetHandler({MakeEvent("b", EEventType::UserLevelUp)});
    EXPECT_EQ(announced.back(), std::vector<std::string>{}) << "announced even when empty";

    // The feed keeps the newest five.
    events.OnEventGetHandler({MakeEvent("c", EEventType::CharLevelUp),
                              MakeEvent("d", EEventType::ModificationDone),
                              MakeEvent("e", EEventType::CardManualSwitch)});
    EXPECT_EQ(Ids(events.Events()), (std::vector<std::string>{"done", "b", "c", "d", "e"}));
}

TEST_F(EventsControllerTest, SeenMarksAreTrimmedToTheFeedsMaximum) {
    local().Events.Shown = {"1", "2", "3", "4", "5", "6", "7"};
    // The constructor itself trims: of seven marks the oldest two go. Later AddToShown() keeps the
    // limit by dropping the front, so adding 8 costs the mark 3.
    auto& events = Make();
    EXPECT_EQ(local().Events.Shown, (std::vector<std::string>{"3", "4", "5", "6", "7"}));
    events.AddToShown("5");
    EXPECT_EQ(local().Events.Shown.size(), 5u) << "already there";
    events.AddToShown("8");
    EXPECT_EQ(local().Events.Shown, (std::vector<std::string>{"4", "5", "6", "7", "8"}));
    EXPECT_TRUE(events.IsShown("8"));
    EXPECT_FALSE(events.IsShown("3"));
}

TEST_F(EventsControllerTest, ClearingSeenMarksWaitsForTheHistory) {
    local().Events.Shown = {"old", "kept"};
    auto& events = Make();
    events.Activate();
    // Until the answer comes the feed is empty and each mark would look outdated, so the call must
    // leave them alone. Afterwards old has no event in the feed and goes, while kept stays.
    events.TryClearShown();
    EXPECT_EQ(local().Events.Shown.size(), 2u) << "the feed is not known yet";
    history->Answer({MakeEvent("kept", EEventType::BetLoser)});
    events.TryClearShown();
    EXPECT_EQ(local().Events.Shown, std::vector<std::string>{"kept"});
}

TEST_F(EventsControllerTest, TheHistoryReplacesTheFeedAndStartsTheLoopOnce) {
    auto& events = Make();
    // Arrives before Activate(): its place in the feed is lost to the history, but its banner
    // stays queued and is shown once the loop runs.
    events.OnEventGetHandler({MakeEvent("early", EEventType::BetWinner)});
    AdvanceSeconds(30);
    events.Activate();
    ASSERT_EQ(history->requests.size(), 1u);
    EXPECT_EQ(history->requests[0], std::make_pair(Now(), 5)) << "device UTC seconds, the maximum";
    RunFor(20);
    EXPECT_TRUE(panel->battleEventTries.empty()) << "no loop before the answer";

    history->Answer(
        {MakeEvent("h1", EEventType::BattleDone), MakeEvent("h2", EEventType::CardAdd)});
    EXPECT_EQ(Ids(events.Events()), (std::vector<std::string>{"h1", "h2"}));
    // A second request may refresh the feed but must not start a second loop beside the first.
    events.Activate();
    history->Answer({MakeEvent("h3", EEventType::BattleDone)});
    EXPECT_EQ(Ids(events.Events()), std::vector<std::string>{"h3"});
    // The mark keeps the unread banner away, so idle rounds reach the dungeon offer.
    events.AddToShown("h3");

    // The early event's banner; then, with nothing queued, each round waits 15 s before
    // the dungeon banner is offered. A second loop would offer it twice as often.
    RunFor(60);
    ASSERT_EQ(panel->Kinds(), std::vector<std::string>{"betWin"});
    // The first offer comes about 19.5 s in: 1 s lead, 3 s banner, 0.5 s pause, 15 s idle. Further
    // ones follow at least 15 s apart, so 60 s hold no more than three.
    ASSERT_GE(panel->battleEventTries.size(), 2u);
    EXPECT_LE(panel->battleEventTries.size(), 3u);
}

// The history holds the events stamped before the second it is asked up to: the feed's events of
// that second or later (a new player's welcome event comes in the second the game starts) are not
// in it and stay, after it; the older ones are replaced, and the cap still holds.
TEST_F(EventsControllerTest, TheHistoryKeepsTheFeedsEventsItCannotHold) {
    ResponseEvent sameSecond = MakeEvent("welcome", EEventType::UserLevelUp);
    // Exactly the second the request asks up to, which the history leaves out. One second less
    // puts the older event within the history's reach, where an event missing from the answer
    // counts as gone.
    sameSecond.stamp = Now();
    ResponseEvent older = MakeEvent("older", EEventType::BetWinner);
    older.stamp = Now() - 1;
    auto& events = Make();
    events.OnEventGetHandler({older, sameSecond});
    events.Activate();
    ResponseEvent during = MakeEvent("during", EEventType::BattleDone);
    during.stamp = Now() + 1;
    events.OnEventGetHandler({during});
    // The answer carries welcome as well, and it must still appear only once, behind h1.
    history->Answer({MakeEvent("h1", EEventType::BattleDone), sameSecond});
    EXPECT_EQ(Ids(events.Events()), (std::vector<std::string>{"h1", "welcome", "during"}));

    events.Activate();
    history->Answer({MakeEvent("a", EEventType::BattleDone), MakeEvent("b", EEventType::BattleDone),
                     MakeEvent("c", EEventType::BattleDone), MakeEvent("d", EEventType::BattleDone),
                     MakeEvent("e", EEventType::BattleDone)});
    EXPECT_EQ(Ids(events.Events()), (std::vector<std::string>{"c", "d", "e", "welcome", "during"}))
        << "at most maxEventsCount (5), the oldest first out";
}

// The history is asked up to the later of the device's and the server's clocks: events the
// server stamped after a lagging device clock are in it.
TEST_F(EventsControllerTest, TheHistoryIsAskedUpToTheLaterOfTheDeviceAndServerClocks) {
    for (const std::int32_t serverAhead : {86400, 0, -86400}) {
        SCOPED_TRACE(serverAhead);
        // The call takes milliseconds. The seconds are widened to 64 bits before the
        // multiplication, because a signed 32-bit product overflows once they pass 2147483.
        TimeUtil::SetServerTimeDifference(static_cast<std::uint64_t>(Now() + serverAhead) * 1000u);
        history->requests.clear();
        auto& events = Make();
        events.Activate();
        ASSERT_EQ(history->requests.size(), 1u);
        // 86400 ahead gives Now() + 86400; 0 and -86400 both give Now(), as a server clock running
        // behind does not pull the limit back.
        EXPECT_EQ(history->requests[0].first, Now() + std::max(serverAhead, 0));
        controller->Dispose();
    }
}

TEST_F(EventsControllerTest, EventBannersComeFirstInOrderWithTheirPauses) {
    auto& events = Started();
    events.OnEventGetHandler(
        {MakeEvent("a", EEventType::BattleDone), MakeEvent("b", EEventType::BetLoser)});
    events.AddToShown("a");
    events.AddToShown("b");
    const double start = engine::Time::time();
    RunFor(30);
    // The battle event names no winner, and unless one of the player's own cards has won, the
    // banner is battleLose.
    ASSERT_EQ(panel->Kinds(), (std::vector<std::string>{"battleLose", "betLose"}));
    // 1 s before the loop, the banner's 3 s, 500 ms and a frame, then the next banner.
    EXPECT_NEAR(panel->shown[0].at - start, 1.0, 0.21);
    EXPECT_NEAR(panel->shown[1].at - panel->shown[0].at, 3.6, 0.21);
    // With the queue empty the next round waits 15 s, finds nothing to tell and offers the
    // dungeon banner.
    ASSERT_FALSE(panel->battleEventTries.empty());
    EXPECT_NEAR(panel->battleEventTries[0] - panel->shown[1].at, 3.5 + 15, 0.31);
}

TEST_F(EventsControllerTest, InformationBannersFollowTheirPriorityAndDelays) {
    // All three conditions hold from the start: full energy, a card about to burn and unread
    // entries. Hence the order in which the banners come is their priority.
    server().Energy.Count = 10;
    AddBurningCard("burning", 30);
    auto& events =
        Started({MakeEvent("h1", EEventType::BetWinner), MakeEvent("h2", EEventType::CharLevelUp),
                 MakeEvent("h3", EEventType::CardAdd)});
    events.AddToShown("h2");
    // 1 s lead and 15 s idle bring the first banner at about 16 s. After that a round takes 3 s of
    // banner, 0.5 s pause and 15 s idle, together 18.5 s, so each step of 19 s is enough for one
    // more.
    RunFor(17);
    ASSERT_EQ(panel->Kinds(), std::vector<std::string>{"unread"}) << "one banner for the entries";
    // The server clock stands still: unread events are within their delay now.
    RunFor(19);
    ASSERT_EQ(panel->Kinds(), (std::vector<std::string>{"unread", "burned"}));
    RunFor(19);
    ASSERT_EQ(panel->Kinds(), (std::vector<std::string>{"unread", "burned", "energyFull"}));
    RunFor(19);
    EXPECT_EQ(panel->shown.size(), 3u) << "everything within its delay, no chest affordable";

    // Brings Currency1 from 0 to 5, the price of shop row 1, while the other three banners are
    // still within their delay.
    money->ChangeData(MoneyData::Currency1, 5);
    RunFor(19);
    ASSERT_EQ(panel->Kinds().back(), "canBuy");

    // Exactly the showDelay of 100. Energy is still full and the chest still affordable, so unread
    // has to come before both again.
    AdvanceSeconds(100);
    RunFor(19);
    EXPECT_EQ(panel->Kinds().back(), "unread") << "its delay ran out first";
}

TEST_F(EventsControllerTest, BurningCardsCountUnderAMinuteAndOnlyOneBannerShows) {
    // Two of the cards have less than a minute left and the third sits on the limit. The
    // qualifying cards share one banner, and its delay of 100 s keeps the next round silent too.
    AddBurningCard("soon", 59);
    AddBurningCard("sooner", 1);
    AddBurningCard("later", 60);
    Started();
    RunFor(17);
    EXPECT_EQ(panel->Kinds(), std::vector<std::string>{"burned"});
    RunFor(19);
    EXPECT_EQ(panel->shown.size(), 1u) << "the second entry was dropped, not queued";
}

TEST_F(EventsControllerTest, NoBannersOnTheShopEventsAndDungeonScreens) {
    struct Case {
        ScreenType screen;
        bool queued;
    };
    const Case cases[] = {
        {ScreenType::Shop, false}, {ScreenType::Events, false}, {ScreenType::DungeonBattle, true}};
    for (const Case& c : cases) {
        panel->shown.clear();
        panel->battleEventTries.clear();
        // Makes the energy banner due as well, so a silent panel shows that information banners
        // are held back along with event banners.
        server().Energy.Count = 10;
        screens->current = c.screen;
        auto& events = Started();
        events.OnEventGetHandler({MakeEvent("e", EEventType::BetWinner)});
        RunFor(40);
        EXPECT_TRUE(panel->shown.empty()) << static_cast<int>(c.screen);
        EXPECT_TRUE(panel->battleEventTries.empty()) << static_cast<int>(c.screen);

        screens->current = ScreenType::Collections;
        // 2 s is far less than the 15 s idle wait: a queued banner must appear soon after the
        // screen changes, and the energy banner cannot come yet and blur the result.
        RunFor(2);
        EXPECT_EQ(panel->Kinds(),
                  c.queued ? std::vector<std::string>{"betWin"} : std::vector<std::string>{})
            << "queued only away from the shop and events screens: " << static_cast<int>(c.screen);
        controller->Dispose();
    }
}

TEST_F(EventsControllerTest, TheTutorialSwitchesBannersOff) {
    server().Energy.Count = 10;
    {
        auto& events = Make();
        // Off before Activate() and still off at the answer: no loop is started, and turning the
        // switch on later does not make up for it.
        events.SetShowNotification(false);
        events.Activate();
        history->Answer({});
        events.SetShowNotification(true);
        events.OnEventGetHandler({MakeEvent("e", EEventType::BetWinner)});
        RunFor(40);
        EXPECT_TRUE(panel->shown.empty()) << "switched off at the start: no loop this session";
        EXPECT_TRUE(panel->battleEventTries.empty());
    }
    auto& events = Started();
    // Still within the 1 s lead, so the switch goes off before the first banner could come.
    RunFor(0.5);
    events.SetShowNotification(false);
    // Arrives while banners are off and is queued all the same; it shows within 2 s of switching
    // them back on.
    events.OnEventGetHandler({MakeEvent("e", EEventType::BetWinner)});
    RunFor(40);
    EXPECT_TRUE(panel->shown.empty()) << "switched off while running: the loop idles";
    events.SetShowNotification(true);
    RunFor(2);
    EXPECT_EQ(panel->Kinds(), std::vector<std::string>{"betWin"});
}

TEST_F(EventsControllerTest, EachBannerOpensItsScreenOrWindow) {
    // A battle counts as won when its winner is among the player's own characters; this card makes
    // the difference between the two battle rows.
    CharactersData::Character mine;
    mine.Id = "mine";
    mine.State = ECharState::Collection;
    server().Characters.Characters.push_back(mine);
    auto battleWon = MakeEvent("won", EEventType::BattleDone);
    battleWon.winner = "mine";
    auto battleLost = MakeEvent("lost", EEventType::BattleDone);
    battleLost.winner = "theirs";
    struct Case {
        ResponseEvent e;
        const char* banner;
        const char* screen;
        const char* window;
    };
    const Case cases[] = {
        {MakeEvent("m", EEventType::ModificationDone), "modify", "character card-m", ""},
        {battleWon, "battleWin", "", "result won 'battle_result'"},
        {battleLost, "battleLose", "", "result lost 'battle_result'"},
        {MakeEvent("s", EEventType::CardManualSwitch), "cardSwitch", "character card-s", ""},
        {MakeEvent("bw", EEventType::BetWinner), "betWin", "", "result bw ''"},
        {MakeEvent("bl", EEventType::BetLoser), "betLose", "", "result bl ''"},
        {MakeEvent("u", EEventType::UserLevelUp), "levelupUser", "", "profile"},
        {MakeEvent("c", EEventType::CharLevelUp), "levelupChar", "character card-c", ""},
    };
    // With no time on screen a banner takes only the 0.5 s pause and a frame, so the 1 s lead and
    // eight banners need about 6 s and fit into the 10 s run.
    panel->durationMs = 0;
    auto& events = Started();
    // Handed over one at a time in table order, which the queue keeps, so record i belongs to case
    // i.
    for (const Case& c : cases) events.OnEventGetHandler({c.e});
    RunFor(10);
    ASSERT_EQ(panel->shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(panel->shown[i].kind, c.banner);
        EXPECT_EQ(panel->shown[i].eventId, c.e.id);
        screens->switched.clear();
        windows->opened.clear();
        // The click comes after all eight banners have been shown, so each handler must have kept
        // its own event rather than refer to the latest.
        panel->shown[i].onClick();
        EXPECT_EQ(screens->switched,
                  *c.screen ? std::vector<std::string>{c.screen} : std::vector<std::string>{})
            << c.banner;
        EXPECT_EQ(windows->opened,
                  *c.window ? std::vector<std::string>{c.window} : std::vector<std::string>{})
            << c.banner;
    }
}

TEST_F(EventsControllerTest, InformationBannersOpenTheirScreens) {
    struct Case {
        const char* banner;
        std::function<void()> arrange;
        const char* screen;
    };
    const Case cases[] = {
        {"unread", [] {}, "events bets"},
        {"burned", [this] { AddBurningCard("b", 10); }, "collections"},
        {"energyFull", [this] { server().Energy.Count = 10; }, "bet"},
        {"canBuy",
         [this] {
             server().Money.Counts = {{MoneyData::Currency1, 5}, {MoneyData::Currency2, 0}};
         },
         "shop"},
    };
    for (const Case& c : cases) {
        if (controller) controller->Dispose();
        panel->shown.clear();
        screens->switched.clear();
        // Back to a state in which no information banner is due, so that a case makes just its own
        // one due. Both currencies are 0 here.
        server().Characters.BurnCharacters.clear();
        server().Energy.Count = 5;
        server().Money.Counts = {{MoneyData::Currency1, 0}, {MoneyData::Currency2, 0}};
        c.arrange();
        // The banner name is a const char*, and comparing two of them with == would compare
        // addresses, hence the std::string.
        Started(std::string(c.banner) == "unread"
                    ? std::vector<ResponseEvent>{MakeEvent("x", EEventType::BetWinner)}
                    : std::vector<ResponseEvent>{});
        RunFor(17);
        ASSERT_EQ(panel->Kinds(), std::vector<std::string>{c.banner});
        panel->shown[0].onClick();
        EXPECT_EQ(screens->switched, std::vector<std::string>{c.screen}) << c.banner;
    }
}

TEST_F(EventsControllerTest, ABannerWithoutItsLibraryRowIsNeverShown) {
    // Unread entries and a burning card would each bring a banner, but neither has its row any
    // more. Energy is 5 of 10 and Currency1 is 0, so no other banner can step in.
    LoadLibrary(banners, R"({"banner":[{"id":13,"banner":{"showDelay":100}}]})");
    AddBurningCard("b", 10);
    Started({MakeEvent("x", EEventType::BetWinner)});
    RunFor(17);
    EXPECT_TRUE(panel->shown.empty()) << "rows 9 and 12 are missing, energy is not full";
}

TEST_F(EventsControllerTest, TheTutorialBannerOpensTheCardsTab) {
    auto& events = Make();
    // Shown directly, without Activate(), a history answer or any engine time passing.
    events.ShowTutorialNotification();
    ASSERT_EQ(panel->Kinds(), std::vector<std::string>{"tutorialBetWin"});
    panel->shown[0].onClick();
    EXPECT_EQ(screens->switched, std::vector<std::string>{"events myCards"});
}

TEST_F(EventsControllerTest, DisposingStopsTheLoopEvenDuringABanner) {
    auto& events = Started();
    events.OnEventGetHandler(
        {MakeEvent("a", EEventType::BetWinner), MakeEvent("b", EEventType::BetLoser)});
    // The first banner came at about 1 s and stays until 4 s, so Dispose() falls in the middle of
    // it with b still queued.
    RunFor(2);
    ASSERT_EQ(panel->shown.size(), 1u);
    controller->Dispose();
    controller.reset();
    RunFor(40);
    EXPECT_EQ(panel->shown.size(), 1u);
    EXPECT_TRUE(panel->battleEventTries.empty());

    // An answer that arrives after the controller is gone changes nothing.
    Make().Activate();
    // This copy of the callback outlives the controller, which is destroyed next without
    // Dispose(). Running it must not reach the dead object.
    auto late = history->callbacks.back();
    controller.reset();
    late(std::vector<ResponseEvent>{MakeEvent("x", EEventType::BetWinner)});
    RunFor(20);
    EXPECT_TRUE(panel->battleEventTries.empty());
}

TEST_F(EventsControllerTest, MissingDependenciesAreRefused) {
    characters = std::make_shared<CharactersController>(player, nullptr, nullptr);
    energy = std::make_shared<EnergyController>(player, nullptr);
    money = std::make_shared<MoneyController>(player);
    // The panel is required and its absence throws. A null RateUsController and a left-out history
    // are accepted.
    EXPECT_THROW(EventsController(nullptr, player, screens, windows, characters, energy, money,
                                  nullptr, history),
                 std::invalid_argument);
    EXPECT_NO_THROW(
        EventsController(panel, player, screens, windows, characters, energy, money, nullptr));
}

}  // namespace
}  // namespace kestrune
