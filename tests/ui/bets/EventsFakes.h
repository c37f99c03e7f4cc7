/*
 * Replaces the services around the event views with in-memory fakes whose public fields a test
 * sets and reads directly. Input goes in through fields and raised events; the views' actions come
 * back as stored requests, seen marks, log words and window names. No fake answers or advances by
 * itself: a history request waits until the test calls one of its callbacks, and a tutorial step
 * completes when the test raises it. EventsViewsTest adds the loaded libraries, and MakeEvent
 * supplies the events.
 */
#pragma once

#include "../ShippedUi.h"

#include "content/library/ArenaLibrary.h"
#include "content/library/InGameEventLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/NewsLibItem.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/IEventsFeed.h"
#include "ui/bets/IEventsHud.h"
#include "ui/bets/IEventsTutorial.h"
#include "ui/bets/IEventsWindows.h"
#include "ui/bets/INewsFeed.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace uitest {

// The player's feed: events, seen marks and the history requests, answered by the test.
class FakeFeed : public kestrune::ui::IEventsFeed {
public:
    // One request for older events with both its ways out. The test plays the server by calling
    // callback or onFailed, at a moment of its choice, even after the tab was cleared.
    struct Request {
        std::int32_t olderThan = 0;
        std::int32_t count = 0;
        HistoryCallback callback;
        std::function<void()> onFailed;
    };

    // Hands out the live vector, so a test's change is visible at the next read, but nobody is
    // told of it until one of the two events is raised.
    const std::vector<kestrune::ResponseEvent>& Events() const override { return events; }
    vornhald::Event<const std::vector<kestrune::ResponseEvent>&>& OnNewEventGet() override {
        return newEvents;
    }
    vornhald::Event<>& OnHistoryLoaded() override { return historyLoaded; }
    bool IsShown(const std::string& eventId) const override { return shown.count(eventId) > 0; }
    void AddToShown(const std::string& eventId) override { shown.insert(eventId); }
    // Counts the call and touches neither the events nor the seen marks.
    void ClearEventsToShow() override { ++cleared; }
    void EventsHistoryRequest(std::int32_t olderThanStamp, std::int32_t count,
                              HistoryCallback callback, std::function<void()> onFailed) override {
        // Requests are kept in the order asked and are not removed when answered, so size() is the
        // number asked so far and requests[1] is the second page.
        requests.push_back({olderThanStamp, count, std::move(callback), std::move(onFailed)});
    }

    // Stores the batch and announces it, as the events controller does.
    void Arrive(const std::vector<kestrune::ResponseEvent>& batch) {
        // Stored before it is announced, so a handler that reads Events() already finds the batch.
        // Repeated ids are not filtered: an id that arrives twice is in the vector twice, and
        // dropping it is left to the tabs.
        events.insert(events.end(), batch.begin(), batch.end());
        newEvents.Raise(batch);
    }

    std::vector<kestrune::ResponseEvent> events;
    // A set, so marking an event twice counts once and size() is the number of different events
    // seen.
    std::set<std::string> shown;
    int cleared = 0;
    std::vector<Request> requests;
    vornhald::Event<const std::vector<kestrune::ResponseEvent>&> newEvents;
    // Carries no data, unlike newEvents, which brings the batch; a listener has to read Events()
    // again.
    vornhald::Event<> historyLoaded;
};

class FakeNews : public kestrune::ui::INewsFeed {
public:
    const std::vector<NewsItem>& NewsActiveEvents() const override { return news; }
    // News marks go by number and are separate from the string ids that FakeFeed keeps.
    bool IsShown(std::int32_t newsId) const override { return shown.count(newsId) > 0; }
    void AddToShown(std::int32_t newsId) override { shown.insert(newsId); }

    // A news record with that id and texts.
    void Add(std::int32_t id, const std::string& title, const std::string& text) {
        // Items stay in the order added, and one counts as unread until its id is put into shown.
        auto item = std::make_shared<kestrune::NewsLibItem>();
        item->id = id;
        item->titlePopup = title;
        item->text = text;
        news.push_back(item);
    }

    std::vector<NewsItem> news;
    std::set<std::int32_t> shown;
};

class FakeHud : public kestrune::ui::IEventsHud {
public:
    // The dot is off at first; a test switches it on and can then see whether the view hid it.
    bool IsEventsNotificationLabelEnable() const override { return redDot; }
    void HideEventsNotificationLabel() override { redDot = false; }

    bool redDot = false;
};

// Every window asked for, as "opener:argument".
class RecordingWindows : public kestrune::ui::IEventsWindows {
public:
    void ShowBetResult(const kestrune::ResponseEvent& data, const std::string& openFrom) override {
        opened.push_back("BetResult:" + data.id + ":" + openFrom);
    }
    void ShowCharacterMutationInfo(const kestrune::ResponseChar& from,
                                   const kestrune::ResponseChar& to, Action) override {
        // The Action is neither kept nor run, here and in the other openers that take one, so what
        // a view wants done through it does not happen.
        opened.push_back("MutationInfo:" + from.id + ">" + to.id);
    }
    void ShowCharacterRevertInfo(const kestrune::ResponseChar& from,
                                 const kestrune::ResponseChar& to, Action) override {
        opened.push_back("RevertInfo:" + from.id + ">" + to.id);
    }
    void ShowUserLevelUpInfo(const kestrune::ResponseEvent& e, Action) override {
        opened.push_back("UserLevelUpInfo:" + e.id);
    }
    void ShowCharacterLevelUpInfo(const kestrune::ResponseChar& card, Action) override {
        opened.push_back("CharacterLevelUpInfo:" + card.id);
    }
    void ShowUserLevelUp(const std::optional<kestrune::ResponseEvent>& e, Action) override {
        // A missing event is recorded as "UserLevelUp:none", so a window opened without its data
        // still shows up in a comparison.
        opened.push_back("UserLevelUp:" + (e ? e->id : std::string("none")));
    }
    void ShowNewsWindow(std::shared_ptr<const kestrune::NewsLibItem> news,
                        bool isNeedRequestComplete, Action) override {
        // The pointer is read without a check, so the news must not be null. The flag is written
        // as a word: "News:3:complete" or "News:3:view".
        opened.push_back("News:" + std::to_string(news->id) + ":" +
                         (isNeedRequestComplete ? "complete" : "view"));
    }

    std::vector<std::string> opened;
};

// The first-run tutorial as a test scripts it.
class FakeTutorial : public kestrune::ui::IEventsTutorial {
public:
    bool IsSevenStepsCompleted() const override { return complete; }
    // Zero stands for no step playing, so a test sets one field to control both this answer and
    // the trigger below.
    bool IsPlaying() const override { return playing != 0; }
    std::int32_t PlayingStepTrigger() const override { return playing; }
    std::optional<std::int32_t> LastFinishedStepTrigger() const override { return lastFinished; }
    // Step ids are their triggers here.
    std::int32_t GetTriggerIdByStepId(std::int32_t stepId) const override { return stepId; }
    vornhald::Event<std::int32_t>& OnStepCompleted() override { return stepCompleted; }
    // Adds a word to the log and nothing else: no step starts or completes, and playing and
    // lastFinished keep their values. The test moves the chain on by raising stepCompleted.
    void ShowNextStepByTriggerId() override { log.push_back("next"); }
    void PrepareDataForSevenStep() override { log.push_back("prepare"); }
    std::string GetBattleId() const override { return battleId; }
    void SetBattleId(const std::string& id) override { battleId = id; }
    std::optional<kestrune::ResponseEvent> GetResponseEventBattle() const override {
        return battleEvent;
    }
    void SetResponseEventBattle(const kestrune::ResponseEvent& e) override { battleEvent = e; }
    void ResetShowDataLevelUpTutor() override { log.push_back("reset level-up"); }

    bool complete = false;
    std::int32_t playing = 0;
    // Empty means that no step has finished yet.
    std::optional<std::int32_t> lastFinished;
    // Works both ways: a test can set it before a step, or read what the tab stored through
    // SetBattleId.
    std::string battleId;
    std::optional<kestrune::ResponseEvent> battleEvent;
    // Three different calls write here, so one comparison checks their order as well as their
    // number.
    std::vector<std::string> log;
    vornhald::Event<std::int32_t> stepCompleted;
};

// The shipped UI with the texts, event titles and arenas that the event views read. Titles are
// "title <id>", level texts "Level {level}"; arena 1 is a Power arena, 2 a Beauty one;
// modifiers 11 and 12 are rare.
class EventsViewsTest : public ShippedUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Errors the engine log received.
    std::vector<std::string> Errors() const;

    // The libraries belong to the fixture, and googletest makes a new fixture for each test, so
    // SetUp loads them anew each time.
    kestrune::LocaleLibrary locale;
    kestrune::InGameEventLibrary inGameEvents;
    kestrune::ArenaLibrary arenas;
    kestrune::ModifierLibrary modifiers;
};

// An event of `type` with id, stamp and, for two-card kinds, the cards "a" (the player's,
// user 7) and "b" with the winner given.
kestrune::ResponseEvent MakeEvent(const std::string& id, std::int32_t type, std::int32_t stamp,
                                  const std::string& winner = "a", const std::string& extra = "");

}  // namespace uitest
