#pragma once

// Events the development server keeps for its first player, made the way the server makes them
// while the player is away (stored as new, their drops granted), for the end-to-end cases of the
// events screen, the bets and the battles.

#include "SessionTest.h"

#include "PlayerStore.h"
#include "methods/MethodSupport.h"

#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace kestrune::e2e {

// A session whose new player finds nothing waiting (no reward or event window at the start).
class QuietSessionTest : public SessionTest {
public:
    // The start of a returning player's session, in the game.
    static constexpr const char* Returning =
        "wait-active App/Canvas/GameParent/Game/Collections 60\nwait 2\n";

protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseServerFixturesWithNothingWaiting();
    }

    // A new player's first session, into the game and out again; the library's news counts as
    // seen afterwards, so that its window does not open over the next session.
    void FirstSession() {
        const auto first = RunClient("first", std::string(FirstRun) + "wait 3\n");
        ASSERT_EQ(first.status, 0) << first.err;
        devserver::PlayerStore(server->state() / "players.db").ViewNews(1, 1, 0);
    }
};

// A returning player's session into the events screen: the rewards of the events gathered
// while away taken first (when there are some), then the HUD's events button and `tab`.
inline std::string ToTheEventsTab(const std::string& tab, bool rewardsWaiting) {
    std::string script = QuietSessionTest::Returning;
    if (rewardsWaiting) {
        script += R"(wait-active App/Canvas/OfflineReward 10
wait 1
click App/Canvas/OfflineReward/TapBtn
wait 1
)";
    }
    script += R"(click App/Canvas/GameParent/Game/BottomPanel/Content/EventsBtn 10
wait-active App/Canvas/GameParent/Game/Events 20
wait 2
)";
    if (!tab.empty()) script += "click App/Canvas/GameParent/Game/Events/Tabs/" + tab + "/Btn 10\n";
    // Past the tab's slide and its rows' show animation.
    return script + "wait 4\n";
}

// The input script's lines that tap the first row of a tab's list of the events screen
// (`content`: "BetsContent", "MyCardsContent", "NewsContent") and wait for the window the row
// opens (below "App/Canvas/").
inline std::string OpenFirstRow(const std::string& content, const std::string& window) {
    return "click App/Canvas/GameParent/Game/Events/" + content +
           "/List/Content/0/Content/Btn 10\nwait-active App/Canvas/" + window + " 10\nwait 1\n";
}

// A card of a battle event, pictured by `image` of the server's static files.
inline json::Value EventCard(const std::string& id, int userId, const std::string& name, int age,
                             const std::string& image = "char_101") {
    return {{"id", id},
            {"userId", userId},
            {"name", name},
            {"libId", 101},
            {"age", age},
            {"baseImage", "char_101"},
            {"currentGeneration", {{"id", id + "-g1"}, {"image", image}}}};
}

// A finished battle or bet of `type` (3 a battle of the player's card, 8 a bet won, 9 a bet
// lost) between `mine` and `theirs`, won by `winner`, with a coin reward.
inline json::Value FinishedBattle(const std::string& id, int type, const json::Value& mine,
                                  const json::Value& theirs, const std::string& winner) {
    return {{"id", id},
            {"type", type},
            {"cards", json::Value::array({mine, theirs})},
            {"targetId", "battle-" + id},
            {"winner", winner},
            {"bets", json::Value::array({5, 3})},
            {"grant", json::Value::array({json::Value{{"id", 2}, {"data", {{"currency2", 5}}}}})},
            {"progress", 0},
            {"battleType", "user"},
            {"arenaId", 1},
            {"arenaQuestionIndex", 0}};
}

// Stores `events` for the first player (user id 1) as the server raises them: ids made the
// player's own, stamped `shift` seconds after the player's last energy update and granted.
inline void RaiseEvents(const std::filesystem::path& state, const json::Value& events,
                        std::int64_t shift = 0) {
    devserver::PlayerStore store(state / "players.db");
    auto player = store.FindByUserId(1);
    ASSERT_TRUE(player.has_value());
    const std::int64_t stamp =
        player->record["energy"]["lastUpdateStamp"].get<std::int64_t>() + shift;
    for (json::Value event : events) {
        event["id"] = "1-" + event["id"].get<std::string>();
        event["userId"] = 1;
        event["stamp"] = stamp;
        event["status"] = 1;
        json::Value drops = json::Value::array();
        for (const auto& drop : event["grant"])
            drops.push_back(devserver::methods::GrantDrop(*player, drop));
        event.erase("grant");
        event["drop"] = drops;
        store.AddEvent(1, event);
    }
    store.Save(*player);
}

// Stores `events` for the first player as events of its past, delivered in earlier sessions
// (status complete, their drops long taken): the i-th stamped `i + 1` seconds before the
// player's last energy update, so the first is the newest.
inline void PastEvents(const std::filesystem::path& state, const json::Value& events) {
    devserver::PlayerStore store(state / "players.db");
    auto player = store.FindByUserId(1);
    ASSERT_TRUE(player.has_value());
    const std::int64_t stamp = player->record["energy"]["lastUpdateStamp"].get<std::int64_t>();
    std::int64_t age = 0;
    for (json::Value event : events) {
        event["id"] = "1-" + event["id"].get<std::string>();
        event["userId"] = 1;
        event["stamp"] = stamp - ++age;
        event["status"] = 2;
        event.erase("grant");
        event["drop"] = json::Value::array();
        store.AddEvent(1, event);
    }
}

}  // namespace kestrune::e2e
