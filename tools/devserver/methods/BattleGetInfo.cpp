#include "methods/Methods.h"

#include "Battles.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// One battle as it stands: active until its end, then complete with its winner.
json::Value BattleGetInfo(MethodContext& context) {
    Player& player = context.RequirePlayer();
    GameRules rules(context);
    rules.Advance(player);
    json::Value battle = Battles(rules).Info(context.RequireArg("battleId"));
    context.store.Save(player);
    battle["events"] = rules.NewEvents(player);
    battle["user"] = rules.User(player);
    battle["drop"] = json::Value::array();
    return battle;
}

}  // namespace kestrune::devserver::methods
