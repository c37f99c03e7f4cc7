#include "methods/Methods.h"

#include "Battles.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// A bet of "count" energy on one card of a live battle. A battle that has ended answers
// "expired" and takes nothing.
json::Value BattleBet(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const std::string battleId = context.RequireArg("battleId");
        const std::string cardId = context.RequireArg("charId");
        const auto count = ParseInt(context.RequireArg("count"), "count");
        const BetResultEnum status =
            Battles(rules).Bet(player, battleId, cardId, count, false, false);
        return rules.Answer(player, {{"status", static_cast<int>(status)},
                                     {"weekQuestChanges", json::Value::array()}});
    });
}

}  // namespace kestrune::devserver::methods
