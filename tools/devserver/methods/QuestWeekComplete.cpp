#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// Closes a week that has ended and starts the next one. Rewards not claimed before are not
// granted; a week still running is refused.
json::Value QuestWeekComplete(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
        if (!week.IsOver()) Refuse("the week is still running");
        week.Start(context.fixtures.weekQuest);
        return WeekAnswer(context, player);
    });
}

}  // namespace kestrune::devserver::methods
