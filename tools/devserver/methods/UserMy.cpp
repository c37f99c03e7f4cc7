#include "methods/Methods.h"

#include "MethodError.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// The whole player and its new events. "pid" must name the session's own player.
json::Value UserMy(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto pid = ParseInt(context.RequireArg("pid"), "pid");
    if (pid != player.userId) throw MethodError(ErrorCode::USER_NOT_FOUND, "no such player");
    json::Value events = json::Value::array();
    for (auto& event : context.store.Events(player.userId, true)) events.push_back(event);
    return {{"user", UserBlock(context, player)}, {"events", events}};
}

}  // namespace kestrune::devserver::methods
