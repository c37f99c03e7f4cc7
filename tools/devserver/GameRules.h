#pragma once

#include "GameContent.h"
#include "MethodError.h"
#include "MethodContext.h"

#include "platform/json/Value.h"
#include "server/game/EEventType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kestrune::devserver {

// The game's rules on the server side for one request: the clock, the seeded random source,
// energy, currencies, experience and levels, drops and the server events they raise. Whatever
// it changes lives in the request's transaction, so a refusal (MethodError) leaves every player
// as stored.
class GameRules {
public:
    explicit GameRules(MethodContext& context);

    MethodContext& Context() const { return _context; }
    const GameContent& Content() const { return _content; }
    // The server clock in seconds (the time cheat's shift included).
    std::int64_t Now() const { return _now; }

    // Everything whose time has come: energy regenerated, due battles settled (of every
    // player), finished modifications, recoveries and burnt cards, each with its event.
    void Advance(Player& player);

    // A new event of the player, stored as new, its drops (library drop records, times
    // `multiplier`) granted now. `fields` are the event's own keys (cards, targetId, ...).
    json::Value RaiseEvent(Player& player, EEventType type, json::Value fields,
                           const json::Value& drops = json::Value::array(),
                           std::int64_t multiplier = 1);
    // An event with a fixed id, raised once: false when the player already has it.
    bool RaiseEventOnce(Player& player, const std::string& id, EEventType type, json::Value fields);

    // Grants a library drop ({"id": kind, "data": {...}}) `multiplier` times; gives the answer's
    // drop record. `cardId` is the card that card experience without a card of its own goes to.
    json::Value Grant(Player& player, const json::Value& drop, std::int64_t multiplier = 1,
                      const std::string& cardId = {});
    json::Value GrantAll(Player& player, const json::Value& drops, std::int64_t multiplier = 1,
                         const std::string& cardId = {});
    // One alternative of a {"drop": [...]} list drawn at random, granted; none for an empty list.
    json::Value GrantRandom(Player& player, const json::Value& alternatives);
    // The library drop with every amount of its data times `multiplier`.
    static json::Value Times(const json::Value& drop, std::int64_t multiplier);

    // Energy: the level's maximum; regeneration on the server clock; spending (refused when
    // short).
    std::int64_t MaxEnergy(const Player& player) const;
    void RegenerateEnergy(Player& player);
    void SpendEnergy(Player& player, std::int64_t count);

    // Takes the price's currencies `count` times (refused when one falls short; an amount below
    // zero takes nothing).
    void Pay(Player& player, const GameContent::Price& price, std::int64_t count = 1);

    // Experience, with the level-ups (and their events) it reaches.
    void AddUserXp(Player& player, std::int64_t count);
    void AddCardXp(Player& player, json::Value& card, std::int64_t count);

    // Counts accepted bets toward the bet reward programme and pays out its chests.
    void AddBetProgress(Player& player, std::int64_t count);

    // The player's new events, for an answer.
    json::Value NewEvents(const Player& player) const;
    // The whole "user" block.
    json::Value User(const Player& player) const;
    // An answer: the method's own `fields`, then the player's new events, the whole user and
    // the drops (none unless `fields` holds them).
    json::Value Answer(const Player& player, json::Value fields) const;

    // Changes another player (a battle's owner, a bettor): `current` itself when it is that
    // player, else the stored one, saved at once. Nothing for an unknown id.
    void WithPlayer(Player& current, std::int64_t userId,
                    const std::function<void(Player&)>& change);

    // A seeded draw from [min, max].
    std::int64_t Draw(std::int64_t min, std::int64_t max);
    // A seeded index into a list of `size` (> 0) entries.
    std::size_t DrawIndex(std::size_t size);
    // A seeded id: prefix and 12 hexadecimal digits.
    std::string NewId(const std::string& prefix);

private:
    json::Value GrantCards(Player& player, std::int64_t libId, std::int64_t count);
    void GrantModifier(Player& player, std::int64_t id, std::int64_t count, std::int64_t parts);
    void OfferCards(Player& player, std::int64_t tierId);

    MethodContext& _context;
    GameContent _content;
    std::int64_t _now = 0;
};

}  // namespace kestrune::devserver
