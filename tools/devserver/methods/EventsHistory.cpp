#include "methods/Methods.h"

#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Up to "count" of the player's events of any status stamped before "olderThanStamp", newest
// first.
json::Value EventsHistory(MethodContext& context) {
    return WithPlayer(context, [&](Player& player, GameRules&) -> json::Value {
        const auto olderThan = ParseInt(context.RequireArg("olderThanStamp"), "olderThanStamp");
        const auto count = ParseInt(context.RequireArg("count"), "count");
        if (count < 0 || count > 1000) Refuse("count out of range");
        json::Value events = json::Value::array();
        for (auto& event : context.store.EventHistory(player.userId, olderThan, count))
            events.push_back(std::move(event));
        return {{"events", events}};
    });
}

}  // namespace kestrune::devserver::methods
