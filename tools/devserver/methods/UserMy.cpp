#include "methods/Methods.h"

#include "GameRules.h"
#include "MethodError.h"
#include "PlatformStore.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

namespace {

// Whether "pid" names this player: its platform id, its user id, or the platform profile linked
// to it (what the client sends once it has a social profile).
bool Names(MethodContext& context, const Player& player, const std::string& pid) {
    if (pid == player.platformId || pid == std::to_string(player.userId)) return true;
    return PlatformStore(context.store.Db()).ProfileOfPlayer(player.userId) == pid;
}

}  // namespace

// The whole player and its new events. "pid" must name the session's own player.
json::Value UserMy(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const std::string pid = context.RequireArg("pid");
    if (!Names(context, player, pid))
        throw MethodError(ErrorCode::USER_NOT_FOUND, "no such player");
    GameRules(context).Advance(player);
    context.store.Save(player);
    json::Value events = json::Value::array();
    for (auto& event : context.store.Events(player.userId, true)) events.push_back(event);
    return {{"user", UserBlock(context, player)}, {"events", events}};
}

}  // namespace kestrune::devserver::methods
