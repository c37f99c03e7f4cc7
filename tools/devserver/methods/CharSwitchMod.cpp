/*
 * Swaps the card's current look for a stored one and reports the change both as an event and in
 * the answer. The look must be listed on the card, differ from the current one and be found by
 * FindGeneration, all before the price is paid.
 */
#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

#include <algorithm>

namespace kestrune::devserver::methods {

// Switches a collection card back to another of its looks ("modId") for the switch price; the
// switch event carries the card before and after.
json::Value CharSwitchMod(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const std::string generationId = context.RequireArg("modId");
        json::Value& card = Cards::Require(player, cardId, ECharState::Collection);
        const json::Value generations = card.value("generations", json::Value::array());
        if (std::find(generations.begin(), generations.end(), json::Value(generationId)) ==
            generations.end())
            Refuse("no look " + generationId + " of card " + cardId);
        if (card.value("currentGeneration", json::Value::object()).value("id", "") == generationId)
            Refuse("the card has that look already");
        // The card's "generations" holds only ids, so the look itself has to be fetched separately
        // and may still be absent.
        const auto generation = Cards::FindGeneration(rules, player, generationId);
        if (!generation) Refuse("no look " + generationId);
        rules.Pay(player, GameContent::PriceOf(rules.Content().ClientValue("switchModPrice")));

        // Must be a copy: card refers to the live record, which is changed below.
        const json::Value before = card;
        // Has to run before the next assignment, which overwrites the look being replaced.
        Cards::KeepGeneration(rules, player, card["currentGeneration"]);
        card["currentGeneration"] = *generation;
        const json::Value after = card;
        rules.RaiseEvent(player, EEventType::CardManualSwitch,
                         {{"cards", json::Value::array({before, after})}, {"targetId", cardId}});
        return rules.Answer(player, {{"char", after}});
    });
}

}  // namespace kestrune::devserver::methods
