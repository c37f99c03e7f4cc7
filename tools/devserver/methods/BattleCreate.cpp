#include "methods/Methods.h"

#include "Battles.h"
#include "Cards.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Sends a collection card into an arena battle against a server-made card; the battle ends
// after the battle duration, and the card's level gives the drop for sending it.
json::Value BattleCreate(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string cardId = context.RequireArg("charId");
        const auto arenaId = ParseInt(context.RequireArg("arenaId"), "arenaId");
        const auto question =
            ParseInt(context.RequireArg("arenaQuestionIndex"), "arenaQuestionIndex");
        const std::string battleId =
            Battles(rules).Create(player, cardId, arenaId, question, false);
        const json::Value* card = Cards::Find(player, cardId);
        const json::Value* level =
            rules.Content().Item("charLevel", card ? card->value("level", 1) : 1);
        const json::Value drop = rules.GrantAll(
            player, level ? level->value("battleSendDrop", json::Value::array()) : json::Value());
        return rules.Answer(player, {{"battleId", battleId}, {"drop", drop}});
    });
}

}  // namespace kestrune::devserver::methods
