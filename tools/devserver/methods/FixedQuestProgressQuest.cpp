#include "methods/Methods.h"

#include "FixedQuests.h"
#include "GameContent.h"
#include "WeekQuests.h"
#include "methods/MethodSupport.h"

#include <cstdint>

namespace kestrune::devserver::methods {

// Sets the progress of the fixed quest "questId"; it becomes ready to claim at its library
// condition, and a claimed quest stays claimed.
json::Value FixedQuestProgressQuest(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto questId = ParseInt(context.RequireArg("questId"), "questId");
        const auto progress = RequireIntArg(context, "progress", 0, INT32_MAX);
        const GameContent library(context.fixtures);
        const json::Value* item = library.Item("fixedQuest", questId);
        if (item == nullptr) Refuse("no such fixed quest");
        FixedQuests quests(player.record);
        json::Value& entry = quests.Entry(questId);
        entry["progress"] = progress;
        entry["lastUpdateStamp"] = context.clock.NowSeconds();
        if (progress >= item->value("condition", std::int64_t{1}) &&
            entry.value("state", 0) != WeekQuests::kComplete)
            entry["state"] = WeekQuests::kDropReady;
        return json::Value::object();
    });
}

}  // namespace kestrune::devserver::methods
