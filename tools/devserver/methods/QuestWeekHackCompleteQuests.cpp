#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// The quest cheat: the quest "questId" reaches its condition (a claimed one stays claimed).
json::Value QuestWeekHackCompleteQuests(MethodContext& context) {
    Player& player = context.RequirePlayer();
    const auto questId = ParseInt(context.RequireArg("questId"), "questId");
    WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
    json::Value& quest = RequireQuest(week, questId);
    week.SetProgress(quest, quest.value("condition", std::int64_t{1}));
    context.store.Save(player);
    return json::Value::object();
}

}  // namespace kestrune::devserver::methods
