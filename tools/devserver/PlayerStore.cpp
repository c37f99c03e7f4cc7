#include "PlayerStore.h"

namespace kestrune::devserver {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    user_id INTEGER PRIMARY KEY AUTOINCREMENT,
    platform_id TEXT NOT NULL UNIQUE,
    locale TEXT NOT NULL,
    session INTEGER NOT NULL,
    record TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS rewards (
    user_id INTEGER NOT NULL REFERENCES players(user_id),
    reward_id INTEGER NOT NULL,
    record TEXT NOT NULL,
    taken INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, reward_id));
CREATE TABLE IF NOT EXISTS events (
    user_id INTEGER NOT NULL REFERENCES players(user_id),
    event_id TEXT NOT NULL,
    stamp INTEGER NOT NULL,
    status INTEGER NOT NULL,
    record TEXT NOT NULL,
    PRIMARY KEY (user_id, event_id));
CREATE TABLE IF NOT EXISTS news_views (
    user_id INTEGER NOT NULL REFERENCES players(user_id),
    news_id INTEGER NOT NULL,
    view_count INTEGER NOT NULL,
    last_view INTEGER NOT NULL,
    PRIMARY KEY (user_id, news_id));
CREATE TABLE IF NOT EXISTS sync_data (
    user_id INTEGER PRIMARY KEY REFERENCES players(user_id),
    stamp INTEGER NOT NULL,
    document TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS stats (
    user_id INTEGER NOT NULL,
    time INTEGER NOT NULL,
    safe INTEGER NOT NULL,
    test INTEGER NOT NULL,
    message TEXT NOT NULL);
)sql";

constexpr int kNew = 1;
constexpr int kComplete = 2;

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) : _db(file) { _db.Exec(kSchema); }

void PlayerStore::Begin() { _db.Exec("BEGIN IMMEDIATE"); }
void PlayerStore::Commit() { _db.Exec("COMMIT"); }
void PlayerStore::Rollback() { _db.Exec("ROLLBACK"); }

std::optional<Player> PlayerStore::FindByPlatformId(const std::string& platformId) {
    auto query = _db.Prepare(
        "SELECT user_id, platform_id, locale, session, record FROM players WHERE platform_id = ?");
    query.Bind(1, platformId);
    if (!query.Step()) return std::nullopt;
    Player player;
    player.userId = query.Int(0);
    player.platformId = query.Text(1);
    player.locale = query.Text(2);
    player.session = query.Int(3);
    player.record = json::Parse(query.Text(4));
    return player;
}

void PlayerStore::Create(Player& player, std::int64_t now) {
    _db.Prepare(
           "INSERT INTO players (platform_id, locale, session, record, created) "
           "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, player.platformId)
        .Bind(2, player.locale)
        .Bind(3, player.session)
        .Bind(4, json::Dump(player.record))
        .Bind(5, now)
        .Run();
    player.userId = _db.LastInsertId();
}

void PlayerStore::Save(const Player& player) {
    _db.Prepare("UPDATE players SET locale = ?, session = ?, record = ? WHERE user_id = ?")
        .Bind(1, player.locale)
        .Bind(2, player.session)
        .Bind(3, json::Dump(player.record))
        .Bind(4, player.userId)
        .Run();
}

void PlayerStore::AddReward(std::int64_t userId, std::int64_t rewardId, const json::Value& reward) {
    _db.Prepare("INSERT OR REPLACE INTO rewards (user_id, reward_id, record) VALUES (?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, rewardId)
        .Bind(3, json::Dump(reward))
        .Run();
}

std::vector<json::Value> PlayerStore::PendingRewards(std::int64_t userId) {
    auto query = _db.Prepare(
        "SELECT record FROM rewards WHERE user_id = ? AND taken = 0 ORDER BY reward_id");
    query.Bind(1, userId);
    std::vector<json::Value> rewards;
    while (query.Step()) rewards.push_back(json::Parse(query.Text(0)));
    return rewards;
}

std::optional<json::Value> PlayerStore::TakeReward(std::int64_t userId, std::int64_t rewardId) {
    auto query =
        _db.Prepare("SELECT record FROM rewards WHERE user_id = ? AND reward_id = ? AND taken = 0");
    query.Bind(1, userId).Bind(2, rewardId);
    if (!query.Step()) return std::nullopt;
    json::Value reward = json::Parse(query.Text(0));
    _db.Prepare("UPDATE rewards SET taken = 1 WHERE user_id = ? AND reward_id = ?")
        .Bind(1, userId)
        .Bind(2, rewardId)
        .Run();
    return reward;
}

void PlayerStore::AddEvent(std::int64_t userId, const json::Value& event) {
    _db.Prepare(
           "INSERT OR REPLACE INTO events (user_id, event_id, stamp, status, record) "
           "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, event.value("id", std::string()))
        .Bind(3, event.value("stamp", std::int64_t{0}))
        .Bind(4, event.value("status", std::int64_t{kNew}))
        .Bind(5, json::Dump(event))
        .Run();
}

std::vector<json::Value> PlayerStore::Events(std::int64_t userId, bool newOnly) {
    auto query = _db.Prepare(
        "SELECT record, status FROM events WHERE user_id = ? AND (status = ? OR ? = 0) "
        "ORDER BY stamp, event_id");
    query.Bind(1, userId).Bind(2, kNew).Bind(3, newOnly ? 1 : 0);
    std::vector<json::Value> events;
    while (query.Step()) {
        json::Value event = json::Parse(query.Text(0));
        event["status"] = query.Int(1);
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<json::Value> PlayerStore::CompleteEvents(std::int64_t userId,
                                                     const std::vector<std::string>& ids) {
    std::vector<json::Value> completed;
    for (const auto& id : ids) {
        auto query = _db.Prepare(
            "SELECT record FROM events WHERE user_id = ? AND event_id = ? AND status = ?");
        query.Bind(1, userId).Bind(2, id).Bind(3, kNew);
        if (!query.Step()) continue;
        json::Value event = json::Parse(query.Text(0));
        event["status"] = kComplete;
        _db.Prepare("UPDATE events SET status = ?, record = ? WHERE user_id = ? AND event_id = ?")
            .Bind(1, kComplete)
            .Bind(2, json::Dump(event))
            .Bind(3, userId)
            .Bind(4, id)
            .Run();
        completed.push_back(std::move(event));
    }
    return completed;
}

void PlayerStore::ViewNews(std::int64_t userId, std::int64_t newsId, std::int64_t nowSeconds) {
    _db.Prepare(
           "INSERT INTO news_views (user_id, news_id, view_count, last_view) VALUES (?, ?, 1, ?) "
           "ON CONFLICT (user_id, news_id) DO UPDATE SET view_count = view_count + 1, "
           "last_view = excluded.last_view")
        .Bind(1, userId)
        .Bind(2, newsId)
        .Bind(3, nowSeconds)
        .Run();
}

json::Value PlayerStore::NewsViews(std::int64_t userId) {
    auto query = _db.Prepare(
        "SELECT news_id, view_count, last_view FROM news_views WHERE user_id = ? "
        "ORDER BY news_id");
    query.Bind(1, userId);
    json::Value news = json::Value::array();
    while (query.Step()) {
        news.push_back(
            {{"id", query.Int(0)}, {"viewCount", query.Int(1)}, {"lastViewStamp", query.Int(2)}});
    }
    return news;
}

void PlayerStore::SetSyncData(std::int64_t userId, const std::string& document,
                              std::int64_t stamp) {
    _db.Prepare("INSERT OR REPLACE INTO sync_data (user_id, stamp, document) VALUES (?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, stamp)
        .Bind(3, document)
        .Run();
}

std::optional<std::pair<std::int64_t, std::string>> PlayerStore::SyncData(std::int64_t userId) {
    auto query = _db.Prepare("SELECT stamp, document FROM sync_data WHERE user_id = ?");
    query.Bind(1, userId);
    if (!query.Step()) return std::nullopt;
    return std::make_pair(query.Int(0), query.Text(1));
}

void PlayerStore::AddStat(std::int64_t userId, const std::string& message, bool safe, bool test,
                          std::int64_t now) {
    _db.Prepare("INSERT INTO stats (user_id, time, safe, test, message) VALUES (?, ?, ?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, now)
        .Bind(3, safe ? 1 : 0)
        .Bind(4, test ? 1 : 0)
        .Bind(5, message)
        .Run();
}

namespace {

// Tables of the battle and card rules, made on first use.
constexpr const char* kGameSchema = R"sql(
CREATE TABLE IF NOT EXISTS battles (
    battle_id TEXT PRIMARY KEY,
    owner_id INTEGER NOT NULL,
    status INTEGER NOT NULL,
    complete_stamp INTEGER NOT NULL,
    record TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS battles_by_end ON battles (status, complete_stamp);
CREATE TABLE IF NOT EXISTS generations (
    user_id INTEGER NOT NULL REFERENCES players(user_id),
    generation_id TEXT NOT NULL,
    record TEXT NOT NULL,
    PRIMARY KEY (user_id, generation_id));
)sql";

constexpr int kBattleComplete = 2;
constexpr int kBattleActive = 1;

}  // namespace

std::optional<Player> PlayerStore::FindByUserId(std::int64_t userId) {
    auto query = _db.Prepare(
        "SELECT user_id, platform_id, locale, session, record FROM players WHERE user_id = ?");
    query.Bind(1, userId);
    if (!query.Step()) return std::nullopt;
    Player player;
    player.userId = query.Int(0);
    player.platformId = query.Text(1);
    player.locale = query.Text(2);
    player.session = query.Int(3);
    player.record = json::Parse(query.Text(4));
    return player;
}

void PlayerStore::SaveBattle(const std::string& battleId, std::int64_t ownerId, std::int64_t status,
                             std::int64_t completeStamp, const json::Value& record) {
    _db.Exec(kGameSchema);
    _db.Prepare(
           "INSERT OR REPLACE INTO battles (battle_id, owner_id, status, complete_stamp, record) "
           "VALUES (?, ?, ?, ?, ?)")
        .Bind(1, battleId)
        .Bind(2, ownerId)
        .Bind(3, status)
        .Bind(4, completeStamp)
        .Bind(5, json::Dump(record))
        .Run();
}

std::optional<json::Value> PlayerStore::FindBattle(const std::string& battleId) {
    _db.Exec(kGameSchema);
    auto query = _db.Prepare("SELECT record FROM battles WHERE battle_id = ?");
    query.Bind(1, battleId);
    if (!query.Step()) return std::nullopt;
    return json::Parse(query.Text(0));
}

std::vector<json::Value> PlayerStore::DueBattles(std::int64_t now) {
    _db.Exec(kGameSchema);
    auto query = _db.Prepare(
        "SELECT record FROM battles WHERE status <> ? AND complete_stamp <= ? "
        "ORDER BY complete_stamp, battle_id");
    query.Bind(1, kBattleComplete).Bind(2, now);
    std::vector<json::Value> battles;
    while (query.Step()) battles.push_back(json::Parse(query.Text(0)));
    return battles;
}

std::vector<json::Value> PlayerStore::LiveBattles(std::int64_t endsAfter) {
    _db.Exec(kGameSchema);
    auto query = _db.Prepare(
        "SELECT record FROM battles WHERE status = ? AND complete_stamp >= ? "
        "ORDER BY complete_stamp DESC, battle_id");
    query.Bind(1, kBattleActive).Bind(2, endsAfter);
    std::vector<json::Value> battles;
    while (query.Step()) battles.push_back(json::Parse(query.Text(0)));
    return battles;
}

void PlayerStore::SaveGeneration(std::int64_t userId, const json::Value& generation) {
    _db.Exec(kGameSchema);
    _db.Prepare(
           "INSERT OR REPLACE INTO generations (user_id, generation_id, record) VALUES (?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, generation.value("id", std::string()))
        .Bind(3, json::Dump(generation))
        .Run();
}

std::optional<json::Value> PlayerStore::FindGeneration(std::int64_t userId, const std::string& id) {
    _db.Exec(kGameSchema);
    auto query =
        _db.Prepare("SELECT record FROM generations WHERE user_id = ? AND generation_id = ?");
    query.Bind(1, userId).Bind(2, id);
    if (!query.Step()) return std::nullopt;
    return json::Parse(query.Text(0));
}

std::vector<json::Value> PlayerStore::EventHistory(std::int64_t userId, std::int64_t olderThan,
                                                   std::int64_t count) {
    auto query = _db.Prepare(
        "SELECT record, status FROM events WHERE user_id = ? AND stamp < ? "
        "ORDER BY stamp DESC, event_id DESC LIMIT ?");
    query.Bind(1, userId).Bind(2, olderThan).Bind(3, count);
    std::vector<json::Value> events;
    while (query.Step()) {
        json::Value event = json::Parse(query.Text(0));
        event["status"] = query.Int(1);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace kestrune::devserver
