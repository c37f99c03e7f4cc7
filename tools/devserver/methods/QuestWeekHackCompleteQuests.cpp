#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// The quest cheat: the quest "questId" reaches its condition (a claimed one stays claimed).
json::Value QuestWeekHackCompleteQuests(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto questId = ParseInt(context.RequireArg("questId"), "questId");
        WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
        json::Value& quest = RequireQuest(week, questId);
        week.SetProgress(quest, quest.value("condition", std::int64_t{1}));
        return json::Value::object();
    });
}

}  // namespace kestrune::devserver::methods
