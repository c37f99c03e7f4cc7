/*
 * Reads the card through FindAny and answers with the length of its look's modifier list.
 */
#include "methods/Methods.h"

#include "Cards.h"

namespace kestrune::devserver::methods {

// The number of modifiers fitted in the card's current look.
json::Value CharGetModificatorCount(MethodContext& context) {
    Player& player = context.RequirePlayer();
    GameRules rules(context);
    const std::string cardId = context.RequireArg("charId");
    const json::Value* card = Cards::FindAny(player, cardId);
    if (card == nullptr) Refuse("no card " + cardId);
    const json::Value modifiers = card->value("currentGeneration", json::Value::object())
                                      .value("modifiers", json::Value::array());
    // A card without a look or list ends up with the empty default and counts 0, as does a list
    // that is no array.
    return {{"totalModificators", modifiers.is_array() ? modifiers.size() : 0}};
}

}  // namespace kestrune::devserver::methods
