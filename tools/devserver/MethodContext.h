#pragma once

#include "Fixtures.h"
#include "Player.h"
#include "PlayerStore.h"
#include "ProtocolRequest.h"
#include "ServerClock.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace kestrune::devserver {

// Where the game reaches this server: the API host, the static base and the process id that
// later method paths carry.
struct ServerIdentity {
    std::string apiHost;
    std::string staticUrl;
    std::int32_t pid = 0;
};

// What a method handler works with. The request runs in one transaction of `store`; for a
// method that needs a player, `player` holds it (the session already checked where due) and
// the handler saves what it changes.
struct MethodContext {
    const ProtocolRequest& request;
    PlayerStore& store;
    ServerClock& clock;
    const Fixtures& fixtures;
    const ServerIdentity& server;
    std::mt19937_64& random;
    std::optional<Player>& player;

    // The argument, or MethodError (required parameter) naming it.
    std::string RequireArg(const char* name) const;
    std::string RequireField(const char* name) const;
    // The player; MethodError (user not found) without one.
    Player& RequirePlayer() const;
};

}  // namespace kestrune::devserver
