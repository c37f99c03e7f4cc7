#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Opens a new session: the number grows by one, and requests of the old one are refused.
json::Value Authorize(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        ++player.session;
        json::Value rewards = json::Value::array();
        for (auto& reward : context.store.PendingRewards(player.userId))
            rewards.push_back(std::move(reward));
        return {{"user", UserBlock(context, player)}, {"rewards", rewards}};
    });
}

}  // namespace kestrune::devserver::methods
