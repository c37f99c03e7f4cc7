#include "methods/Methods.h"

#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

// Grants the waiting rewards of "ids"; ids that wait for nothing are left out of
// "validRewards".
json::Value TakeRewards(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto ids = ParseIntList(context.RequireArg("ids"), "ids");
        json::Value valid = json::Value::array();
        json::Value drops = json::Value::array();
        for (const auto id : ids) {
            const auto reward = context.store.TakeReward(player.userId, id);
            if (!reward) continue;
            valid.push_back(id);
            for (const auto& drop : reward->value("drop", json::Value::array()))
                drops.push_back(GrantDrop(player, drop));
        }
        return {{"validRewards", valid}, {"drop", drops}};
    });
}

}  // namespace kestrune::devserver::methods
