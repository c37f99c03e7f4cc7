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
    const std::string pid = context.RequireArg("pid");
    if (!Names(context, context.RequirePlayer(), pid))
        throw MethodError(ErrorCode::USER_NOT_FOUND, "no such player");
    return WithPlayer(context, [&](Player& player, GameRules& rules) -> json::Value {
        return {{"user", UserBlock(context, player)}, {"events", rules.NewEvents(player)}};
    });
}

}  // namespace kestrune::devserver::methods
