#pragma once

#include "GameLibrary.h"
#include "Player.h"

#include "platform/json/Value.h"

#include <cstdint>
#include <random>

namespace kestrune::devserver {

// Credits library drops ({"id", "data": {...}}) to a player's record and gives the answers'
// drop records. Bundles are opened here with the server's random source: a currency range
// becomes one amount, a modifier tier modifiers of that tier, a character tier new cards of
// that tier. Currencies, energy and experience go through methods::GrantDrop; this adds
// modifiers, modifier parts, cards, slots and the full energy refill.
class DropGranter {
public:
    DropGranter(const GameLibrary& library, std::mt19937_64& random, std::int64_t nowSeconds);

    // Every drop of the list; the answer's "drop" array, one record per drop.
    json::Value GrantAll(Player& player, const json::Value& drops);
    json::Value Grant(Player& player, const json::Value& drop);
    // One alternative of a {"drop": [...]} list drawn at random, granted; none for an empty
    // list.
    json::Value GrantRandom(Player& player, const json::Value& alternatives);

private:
    std::int64_t Draw(std::int64_t min, std::int64_t max);
    void AddModifier(Player& player, std::int64_t id, std::int64_t count, std::int64_t parts,
                     json::Value& granted);
    void AddCard(Player& player, std::int64_t libId, json::Value& granted);

    const GameLibrary& _library;
    std::mt19937_64& _random;
    std::int64_t _now;
};

}  // namespace kestrune::devserver
