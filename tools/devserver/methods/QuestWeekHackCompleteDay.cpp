/*
 * Fills one day's quests in the player's stored week by passing each quest's own condition to
 * SetProgress as its progress, without asking here whether that day is open.
 */
#include "methods/Methods.h"

#include "methods/MethodSupport.h"
#include "methods/WeekQuestSupport.h"

namespace kestrune::devserver::methods {

// The day cheat: every quest of the day "dayIndex" reaches its condition.
json::Value QuestWeekHackCompleteDay(MethodContext& context) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        // The range check must precede the cast below, where -1 would become a huge index.
        const auto day = RequireIntArg(context, "dayIndex", 0, WeekQuests::kDays - 1);
        WeekQuests week = RequireWeek(player, context.clock.NowSeconds());
        auto& quests = week.Week()["days"][static_cast<std::size_t>(day)]["quests"];
        for (auto& quest : quests)
            week.SetProgress(quest, quest.value("condition", std::int64_t{1}));
        return json::Value::object();
    });
}

}  // namespace kestrune::devserver::methods
