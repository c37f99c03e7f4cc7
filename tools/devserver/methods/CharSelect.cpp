/*
 * Moves the picked card from the player's "selectCards" into "cards" and answers with the new
 * events. Index, expiry and card id are all checked before the record's lists change, so a refusal
 * leaves both the choice and the collection as they were.
 */
#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Takes one card of an open choice ("selectIndex" names the choice) into the collection; the
// other cards of that choice go.
json::Value CharSelect(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const auto index = ParseInt(context.RequireArg("selectIndex"), "selectIndex");
        json::Value& choices = player.record["selectCards"];
        if (!choices.is_array() || index < 0 || index >= static_cast<std::int64_t>(choices.size()))
            Refuse("no such choice");
        // A copy, because the choice is erased from the record further down.
        const json::Value choice = choices[static_cast<std::size_t>(index)];
        const std::int64_t expires = choice.value("expireStamp", std::int64_t{0});
        // A stamp of 0 means the choice does not expire; a stamp equal to the current time already
        // counts as expired.
        if (expires > 0 && expires <= rules.Now()) Refuse("the choice has expired");
        const json::Value offered = choice.value("cards", json::Value::array());
        const json::Value* picked = nullptr;
        for (const auto& card : offered) {
            if (card.value("id", std::string()) == cardId) picked = &card;
        }
        if (picked == nullptr) Refuse("card " + cardId + " is not offered");

        json::Value card = *picked;
        card["state"] = Cards::StateValue(ECharState::Collection);
        card["stateCompleteStamp"] = 0;
        // Later choices move down one place: after index 0 is taken, the former index 1 must be
        // asked for as 0.
        choices.erase(static_cast<std::size_t>(index));
        json::Value& collection = player.record["cards"];
        if (!collection.is_array()) collection = json::Value::array();
        collection.push_back(card);
        return {{"events", rules.NewEvents(player)}};
    });
}

}  // namespace kestrune::devserver::methods
