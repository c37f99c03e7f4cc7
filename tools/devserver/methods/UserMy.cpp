#include "methods/Methods.h"

#include "GameRules.h"
#include "MethodError.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The whole player and its new events. "pid" must name the session's own player: its platform
// id (what the client sends) or its user id.
json::Value UserMy(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const std::string pid = context.RequireArg("pid");
    if (pid != player.platformId && pid != std::to_string(player.userId))
        throw MethodError(ErrorCode::USER_NOT_FOUND, "no such player");
    GameRules(context).Advance(player);
    context.store.Save(player);
    json::Value events = json::Value::array();
    for (auto& event : context.store.Events(player.userId, true)) events.push_back(event);
    return {{"user", UserBlock(context, player)}, {"events", events}};
}

}  // namespace kestrune::devserver::methods
