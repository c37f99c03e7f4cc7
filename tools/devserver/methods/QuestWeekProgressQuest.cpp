#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// Sets the progress of the quest "questId" of the day "dayIndex"; a quest that reaches its
// condition becomes ready to claim, a claimed one stays claimed. Refused for a day not open,
// an ended week and a negative progress.
json::Value QuestWeekProgressQuest(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto day = ParseInt(context.RequireArg("dayIndex"), "dayIndex");
        const auto questId = ParseInt(context.RequireArg("questId"), "questId");
        const auto progress = RequireIntArg(context, "progress", 0, INT32_MAX);
        WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
        json::Value& quest = RequireOpenQuest(week, day, questId);
        week.SetProgress(quest, progress);
        return json::Value::object();
    });
}

}  // namespace kestrune::devserver::methods
