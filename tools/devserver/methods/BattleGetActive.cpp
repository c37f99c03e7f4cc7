#include "methods/Methods.h"

#include "Battles.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Up to "count" live battles of other cards that end at least "minTime" seconds from now and
// that the player has not bet on yet.
json::Value BattleGetActive(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        const auto count = ParseInt(context.RequireArg("count"), "count");
        const auto minTime = ParseInt(context.RequireArg("minTime"), "minTime");
        if (count < 0 || count > 100) Refuse("count out of range");
        // A battle lasts minutes: a wait of more than a day is no battle anyone can offer.
        if (minTime > 86400) Refuse("minTime out of range");
        json::Value battles = Battles(rules).Active(player, count, minTime);
        return rules.Answer(player, {{"battles", battles}});
    });
}

}  // namespace kestrune::devserver::methods
