#pragma once

#include "GameRules.h"
#include "Player.h"

#include "platform/json/Value.h"
#include "server/responses/ECharState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::devserver {

// The player's cards on the server: lookups in the stored record, new cards, their generations
// (looks, kept for the history and switches) and the timers of modification, recovery and
// burning.
class Cards {
public:
    // A card state as the stored card holds it.
    static int StateValue(ECharState state) { return static_cast<int>(state); }
    static bool Is(const json::Value& card, ECharState state);

    // The card of the collection (or the burning list); null for none.
    static json::Value* Find(Player& player, const std::string& id);
    static json::Value* FindBurning(Player& player, const std::string& id);
    // The card of either list; null for none.
    static json::Value* FindAny(Player& player, const std::string& id);
    // The collection card, refused when the player has none of that id or it is not in `state`.
    static json::Value& Require(Player& player, const std::string& id, ECharState state);

    // A new card of that character for the player, not yet placed in a list.
    static json::Value Make(GameRules& rules, Player& player, std::int64_t libId, ECharState state);
    // A card record with its first look: of the player `userId` (0 for a server-made card).
    static json::Value Record(GameRules& rules, const std::string& id, std::int64_t userId,
                              std::int64_t libId, ECharState state, std::int64_t level);
    // Places a new card: into the collection while a slot is free, else among the burning
    // cards, which burn at the end of their rarity's time.
    static json::Value& Place(GameRules& rules, Player& player, json::Value card);

    // A new look of the card with these modifiers, not yet stored.
    static json::Value NewGeneration(const json::Value& card,
                                     const std::vector<std::int64_t>& modifiers,
                                     std::int64_t regenerationCount);
    // The player's generation of that id (of a card's current or pending look, or stored).
    static std::optional<json::Value> FindGeneration(GameRules& rules, Player& player,
                                                     const std::string& id);
    static void KeepGeneration(GameRules& rules, const Player& player,
                               const json::Value& generation);

    // Modifier slots the card has open at its level.
    static std::int64_t OpenSlots(const GameContent& content, const json::Value& card);
    // Seconds a modification of the card lasts.
    static std::int64_t ModificationDuration(const GameContent& content, const json::Value& card);
    // Puts the card into modification towards a new look with these modifiers, done after its
    // rarity's time. The new look's id is the last of the card's generations from now on (the
    // client tells a get-now offer for the running modification by it).
    static void StartModification(GameRules& rules, json::Value& card,
                                  const std::vector<std::int64_t>& modifiers,
                                  std::int64_t regenerationCount);

    // The timers whose end has come, with their events.
    static void Advance(GameRules& rules, Player& player);
    // Moves the first burning card into the collection while a slot is free.
    static void FillFreeSlots(GameRules& rules, Player& player);
};

}  // namespace kestrune::devserver
