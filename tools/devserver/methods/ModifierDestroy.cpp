/*
 * Trades a number of owned modifiers for the drop of their rarity. The request is checked against
 * the library and the player's stock before the count is lowered, and the grant follows once the
 * stock is settled. The player's timers run on first, and the answer carries the new events beside
 * the drop.
 */
#include "methods/Methods.h"

#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Destroys "count" of the player's modifiers of "modifierId" (at most the client setting's
// maximum at once) for the rarity's reward per modifier.
json::Value ModifierDestroy(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const auto id = ParseInt(context.RequireArg("modifierId"), "modifierId");
        const auto count = ParseInt(context.RequireArg("count"), "count");
        const GameContent& content = rules.Content();
        const std::int64_t most = content.ClientInt("destroyModifierMaxCount", 0);
        // A setting of 0, also the default when it is absent, means no upper limit.
        if (count <= 0 || (most > 0 && count > most)) Refuse("count out of range");
        const json::Value* item = content.Item("modifier", id);
        if (item == nullptr) Refuse("no modifier " + std::to_string(id));
        json::Value& owned = player.record["modifiers"];
        if (!owned.is_array()) owned = json::Value::array();
        json::Value* entry = nullptr;
        std::size_t place = 0;
        for (std::size_t i = 0; i < owned.size(); ++i) {
            if (owned[i].value("id", std::int64_t{0}) == id) {
                entry = &owned[i];
                place = i;
            }
        }
        if (entry == nullptr || entry->value("count", std::int64_t{0}) < count)
            Refuse("not enough of modifier " + std::to_string(id));
        (*entry)["count"] = entry->value("count", std::int64_t{0}) - count;
        // An entry with parts left stays even at count 0: destroying 3 of 3 with 2 parts keeps it,
        // with no parts it goes. Erasing shifts the array, so the entry pointer must not be used
        // after this.
        if ((*entry)["count"] == 0 && entry->value("parts", std::int64_t{0}) == 0)
            owned.erase(place);

        const json::Value* rarity =
            content.Item("modifierRarity", item->value("rarity", std::int64_t{1}));
        // An unknown rarity passes a null drop list, and the modifiers are still used up.
        const json::Value drop = rules.GrantAll(
            player, rarity ? rarity->value("drop", json::Value::array()) : json::Value(), count);
        return {{"events", rules.NewEvents(player)}, {"drop", drop}};
    });
}

}  // namespace kestrune::devserver::methods
