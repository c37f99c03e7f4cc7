#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// The day cheat: the days up to "index" are open.
json::Value QuestWeekHackUnlockDay(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto day = RequireIntArg(context, "index", 0, WeekQuests::kDays - 1);
        WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
        week.OpenDay(static_cast<int>(day));
        return json::Value::object();
    });
}

}  // namespace kestrune::devserver::methods
