#pragma once

#include "DevServerClient.h"

#include "support/DevServerProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::devserver::testing {

// A fresh server and a registered player for the game action methods, with the player's state
// read from the server's store itself.
class PlayerActionTest : public ::testing::Test {
protected:
    // What the store holds of the player and the battles: compared whole around a refusal.
    struct Stored {
        json::Value record;
        std::vector<std::string> events;
        std::vector<std::string> battles;
        bool operator==(const Stored&) const = default;
    };

    // A refused request: its name, method and arguments, and the error code it gets.
    struct Refusal {
        const char* name;
        const char* method;
        DevServerClient::Pairs args;
        int code = 5;
    };

    PlayerActionTest();

    // The store as it concerns that player (the test's own by default).
    Stored Store(std::int64_t userId = 0) const;
    json::Value Record() const { return Store().record; }
    // The player's first card (the new player's own).
    std::string FirstCard() const { return std::to_string(client.userId) + "-1"; }

    // A call that must succeed; its "response" block.
    json::Value Ok(const std::string& method, DevServerClient::Pairs args = {});
    // Moves the server clock on, then syncs; the sync's events.
    json::Value After(std::int64_t seconds);
    // Every refusal answers its code and leaves the store as it was; sent as `caller` when given.
    void ExpectRefused(const std::vector<Refusal>& refusals,
                       const DevServerClient* caller = nullptr);

    static const json::Value* EventOf(const json::Value& events, int type);

    testsupport::DevServerProcess server;
    DevServerClient client{server};
};

}  // namespace kestrune::devserver::testing
