#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// An advert watched for the quest "questId" of the day "dayIndex": the quest is done at once.
// Refused for a day not open yet, a week that has ended and a quest already done.
json::Value QuestWeekAdsQuest(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        const auto day = ParseInt(context.RequireArg("dayIndex"), "dayIndex");
        const auto questId = ParseInt(context.RequireArg("questId"), "questId");
        WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
        json::Value& quest = RequireOpenQuest(week, day, questId);
        if (quest.value("state", 0) != WeekQuests::kActive) Refuse("the quest is done already");
        week.SetProgress(quest, quest.value("condition", std::int64_t{1}));
        return {{"weekQuestChanges", json::Value::array({WeekQuests::Change(quest)})}};
    });
}

}  // namespace kestrune::devserver::methods
