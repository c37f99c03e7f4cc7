/*
 * Looks up each modifier of the card's current look in the game content and tallies them by
 * rarity, leaving the player unchanged.
 */
#include "methods/Methods.h"

#include "Cards.h"

#include <map>

namespace kestrune::devserver::methods {

// The modifiers fitted in the card's current look, counted by modifier rarity.
json::Value CharGetModificatorSummary(MethodContext& context) {
    Player& player = context.RequirePlayer();
    GameRules rules(context);
    const std::string cardId = context.RequireArg("charId");
    const json::Value* card = Cards::FindAny(player, cardId);
    if (card == nullptr) Refuse("no card " + cardId);
    // The map sorts by rarity, so the answer runs from lowest to highest: rarities 2, 1, 2 give
    // {1, count 1}, then {2, count 2}.
    std::map<std::int64_t, std::int64_t> byRarity;
    const json::Value modifiers = card->value("currentGeneration", json::Value::object())
                                      .value("modifiers", json::Value::array());
    for (const auto& id : modifiers) {
        if (!id.is_number_integer()) continue;
        const json::Value* item = rules.Content().Item("modifier", id.get<std::int64_t>());
        // A modifier unknown to the content, or without a rarity, counts as rarity 1.
        ++byRarity[item ? item->value("rarity", std::int64_t{1}) : 1];
    }
    json::Value summary = json::Value::array();
    for (const auto& [rarity, count] : byRarity)
        summary.push_back({{"rarity", rarity}, {"count", count}});
    return {{"modifiersRarity", summary}};
}

}  // namespace kestrune::devserver::methods
