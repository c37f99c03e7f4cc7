/*
 * Rebuilds the modifier list from the card's current look, charges a price that rises with the
 * look's retry count, and starts a modification through the same Cards::StartModification that
 * CharModify uses. The checks all come before the payment, so a refused retry costs nothing.
 */
#include "methods/Methods.h"

#include "Cards.h"
#include "methods/MethodSupport.h"

#include <vector>

namespace kestrune::devserver::methods {

// Retries the card's current look: the same modifiers make a new one, after a modification's
// time. The price grows with every retry of the look.
json::Value CharRegenerate(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const GameContent& content = rules.Content();
        // A missing or non-boolean setting counts as off; the type test must come before
        // get<bool>().
        if (!content.ClientValue("regenerationEnable").is_boolean() ||
            !content.ClientValue("regenerationEnable").get<bool>())
            Refuse("regeneration is off");
        json::Value& card = Cards::Require(player, cardId, ECharState::Collection);
        const json::Value current = card.value("currentGeneration", json::Value::object());
        std::vector<std::int64_t> modifiers;
        for (const auto& id : current.value("modifiers", json::Value::array())) {
            if (id.is_number_integer()) modifiers.push_back(id.get<std::int64_t>());
        }
        if (modifiers.empty()) Refuse("the card's look has no modifiers");
        const std::int64_t retries = current.value("regenerationCount", std::int64_t{0});
        GameContent::Price price =
            GameContent::PriceOf(content.ClientValue("firstRegenerationPrice"));
        const GameContent::Price step =
            GameContent::PriceOf(content.ClientValue("regenerationPriceStep"));
        // The first retry costs the base price alone. With a base of 10, a step of 5 and two
        // earlier retries, it is 10 + 5 * 2 = 20.
        price.currency1 += step.currency1 * retries;
        price.currency2 += step.currency2 * retries;
        rules.Pay(player, price);

        // CharModify passes 0 here for a fresh modification; a retry passes one more than the
        // current look's count.
        Cards::StartModification(rules, card, modifiers, retries + 1);
        rules.Advance(player);
        return rules.Answer(player, {{"char", *Cards::Find(player, cardId)}});
    });
}

}  // namespace kestrune::devserver::methods
