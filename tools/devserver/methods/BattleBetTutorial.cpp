#include "methods/Methods.h"

#include "Battles.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// A bet on a battle of the bet tutorial: the chosen card wins; with "complete" the battle ends
// at once and the bet's event comes with this answer.
json::Value BattleBetTutorial(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string battleId = context.RequireArg("battleId");
        const std::string cardId = context.RequireArg("charId");
        const bool complete = ParseBool(context.RequireArg("complete"), "complete");
        const auto count = ParseInt(context.RequireArg("count"), "count");
        const BetResultEnum status =
            Battles(rules).Bet(player, battleId, cardId, count, true, complete);
        return rules.Answer(player, {{"status", static_cast<int>(status)},
                                     {"weekQuestChanges", json::Value::array()}});
    });
}

}  // namespace kestrune::devserver::methods
