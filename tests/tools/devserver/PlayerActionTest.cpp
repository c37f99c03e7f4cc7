/*
 * Runs game methods through a registered client and checks the answers against the server's own
 * players.db, which Store reads directly. ExpectRefused takes such a snapshot on both sides of
 * each call, while Ok and After serve calls that must succeed. The constructor registers the
 * client first, because Store falls back to client.userId when it is given 0.
 */
#include "PlayerActionTest.h"

#include "Database.h"

namespace kestrune::devserver::testing {

PlayerActionTest::PlayerActionTest() { client.Register(); }

PlayerActionTest::Stored PlayerActionTest::Store(std::int64_t userId) const {
    if (userId == 0) userId = client.userId;
    Database db(server.state() / "players.db");
    Stored stored;
    auto player = db.Prepare("SELECT record FROM players WHERE user_id = ?");
    player.Bind(1, userId);
    if (player.Step()) stored.record = json::Parse(player.Text(0));
    // Record and status are joined into one string, so a change of status alone also makes two
    // snapshots differ.
    auto events =
        db.Prepare("SELECT record || status FROM events WHERE user_id = ? ORDER BY event_id");
    events.Bind(1, userId);
    while (events.Step()) stored.events.push_back(events.Text(0));
    // The battle table is made with the first battle.
    auto exists =
        db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'battles'");
    if (exists.Step() && exists.Int(0) > 0) {
        // Battles are not filtered by user: a refused call must not touch anybody's battle.
        auto battles = db.Prepare("SELECT record FROM battles ORDER BY battle_id");
        while (battles.Step()) stored.battles.push_back(battles.Text(0));
    }
    return stored;
}

json::Value PlayerActionTest::Ok(const std::string& method, DevServerClient::Pairs args) {
    const auto answer = client.Call(method, std::move(args));
    EXPECT_EQ(answer.ErrorCode(), 0) << method << ": " << answer.body;
    // EXPECT doesn't stop the test, so a failed call yields an empty object that callers can still
    // index.
    if (answer.ErrorCode() != 0 || !answer.envelope.is_object()) return json::Value::object();
    return answer.Response();
}

json::Value PlayerActionTest::After(std::int64_t seconds) {
    Ok("user.timehack", {{"time", std::to_string(seconds)}});
    return Ok("user.sync", {{"stamp", "0"}})["events"];
}

void PlayerActionTest::ExpectRefused(const std::vector<Refusal>& refusals,
                                     const DevServerClient* caller) {
    const DevServerClient& sender = caller ? *caller : client;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const Stored before = Store(sender.userId);
        const auto answer = sender.Call(refusal.method, refusal.args);
        EXPECT_EQ(answer.ErrorCode(), refusal.code) << answer.body;
        EXPECT_TRUE(Store(sender.userId) == before) << "the store changed";
    }
}

// The pointer refers into events, which must outlive it; null when no event has that type.
const json::Value* PlayerActionTest::EventOf(const json::Value& events, int type) {
    for (const auto& event : events) {
        if (event.value("type", 0) == type) return &event;
    }
    return nullptr;
}

}  // namespace kestrune::devserver::testing
