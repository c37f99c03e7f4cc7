#pragma once

#include "Database.h"
#include "Player.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::devserver {

// Player state in SQLite: players, their waiting rewards, events, news views, uploaded local
// records and analytics messages. The caller holds one transaction per request (Begin, then
// Commit or Rollback).
class PlayerStore {
public:
    explicit PlayerStore(const std::filesystem::path& file);

    void Begin();
    void Commit();
    void Rollback();

    std::optional<Player> FindByPlatformId(const std::string& platformId);
    // Gives the player its user id.
    void Create(Player& player, std::int64_t now);
    void Save(const Player& player);

    void AddReward(std::int64_t userId, std::int64_t rewardId, const json::Value& reward);
    std::vector<json::Value> PendingRewards(std::int64_t userId);
    // Marks the waiting reward taken and hands it back; none when there is no such reward.
    std::optional<json::Value> TakeReward(std::int64_t userId, std::int64_t rewardId);

    void AddEvent(std::int64_t userId, const json::Value& event);
    // The events in stamp order; only those still new when `newOnly`.
    std::vector<json::Value> Events(std::int64_t userId, bool newOnly);
    // Marks the new events of these ids complete and hands them back as they are now.
    std::vector<json::Value> CompleteEvents(std::int64_t userId,
                                            const std::vector<std::string>& ids);

    void ViewNews(std::int64_t userId, std::int64_t newsId, std::int64_t nowSeconds);
    // The news items the player saw: {id, viewCount, lastViewStamp}.
    json::Value NewsViews(std::int64_t userId);

    void SetSyncData(std::int64_t userId, const std::string& document, std::int64_t stamp);
    // The uploaded document and its stamp, when there is one.
    std::optional<std::pair<std::int64_t, std::string>> SyncData(std::int64_t userId);

    void AddStat(std::int64_t userId, const std::string& message, bool safe, bool test,
                 std::int64_t now);

    // The same database for the platform's side of the state (PlatformStore), so that a
    // request changes both in one transaction.
    Database& Db() { return _db; }

private:
    Database _db;
};

}  // namespace kestrune::devserver
