#pragma once

#include "Database.h"

#include "platform/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::devserver {

// The publishing platform's side of the state, in the players' database and inside the same
// transaction: profiles by the hash of their user token (the token itself is never stored),
// payments with their status, which platform profile pays for which player, and the payments
// credited to players (once each).
class PlatformStore {
public:
    struct Payment {
        std::string paymentId;
        std::string profileId;
        std::int32_t status = 0;
        // The payment as the platform answers it ({"paymentId", "status", ...}).
        json::Value record;
    };

    struct Credit {
        std::string paymentId;
        std::int64_t userId = 0;
        std::int64_t bankId = 0;
        std::int64_t amount = 0;
        std::int64_t time = 0;
    };

    // Made once at start.
    static void CreateSchema(Database& db);

    explicit PlatformStore(Database& db) : _db(db) {}

    std::optional<std::string> ProfileOfToken(const std::string& tokenHash);
    void AddProfile(const std::string& tokenHash, const std::string& profileId,
                    std::int64_t now);

    void AddPayment(const Payment& payment, std::int64_t now);
    std::optional<Payment> FindPayment(const std::string& paymentId);
    void SetStatus(const std::string& paymentId, std::int32_t status, const json::Value& record);

    // The player a profile pays for, and the profile that pays for a player.
    std::optional<std::int64_t> PlayerOfProfile(const std::string& profileId);
    std::optional<std::string> ProfileOfPlayer(std::int64_t userId);
    void Link(const std::string& profileId, std::int64_t userId);

    std::optional<Credit> FindCredit(const std::string& paymentId);
    void AddCredit(const Credit& credit);
    // The player's credits from `since` (milliseconds) on, oldest first.
    std::vector<Credit> Credits(std::int64_t userId, std::int64_t since);

private:
    Database& _db;
};

}  // namespace kestrune::devserver
