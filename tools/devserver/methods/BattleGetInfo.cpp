#include "methods/Methods.h"

#include "Battles.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// One battle as it stands: active until its end, then complete with its winner.
json::Value BattleGetInfo(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        json::Value battle = Battles(rules).Info(context.RequireArg("battleId"));
        return rules.Answer(player, std::move(battle));
    });
}

}  // namespace kestrune::devserver::methods
