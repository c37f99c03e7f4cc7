/*
 * Gives the week-quest handlers their shared lookups, refusals and answers. Handlers first obtain
 * the week through RequireWeek, then a quest by id, and change it through the same WeekQuests
 * object. Reported actions and claims run whole in here, each inside WithPlayer, so the handlers
 * only pick the quest type or the ids.
 */
#include "methods/WeekQuestSupport.h"

#include "GameContent.h"
#include "GameRules.h"
#include "methods/MethodSupport.h"

namespace kestrune::devserver::methods {

WeekQuests RequireWeek(Player& player, std::int64_t now) {
    WeekQuests week(player.record, now);
    if (!week.Exists()) Refuse("no week of quests");
    return week;
}

json::Value& RequireQuest(WeekQuests& week, std::int64_t questId, int* day) {
    json::Value* quest = week.Find(questId, day);
    if (quest == nullptr) Refuse("no such quest");
    return *quest;
}

json::Value& RequireOpenQuest(WeekQuests& week, std::int64_t day, std::int64_t questId) {
    if (week.IsOver()) Refuse("the week has ended");
    // The range is tested on the 64-bit value first, because a narrowing cast could turn
    // 4294967296 into day 0.
    if (day < 0 || day >= WeekQuests::kDays || !week.IsOpen(static_cast<int>(day)))
        Refuse("the day is not open");
    json::Value* quest = week.FindOnDay(static_cast<int>(day), questId);
    if (quest == nullptr) Refuse("no such quest on that day");
    return *quest;
}

json::Value WeekAnswer(MethodContext& context, const Player& player) {
    return {{"user", UserBlock(context, player)},
            {"events", json::Value::array()},
            {"drop", json::Value::array()}};
}

json::Value AdvanceQuestsOfType(MethodContext& context, std::int64_t questType) {
    return WithPlayer(context, Timers::AsStored, [&](Player& player, GameRules&) -> json::Value {
        // Built directly and not through RequireWeek, so a player without a week is not refused at
        // this point.
        WeekQuests week(player.record, context.clock.NowSeconds());
        const GameContent library(context.fixtures);
        json::Value changes = week.Advance(library, questType, 1);
        return {{"weekQuestChanges", changes}};
    });
}

json::Value ClaimQuests(MethodContext& context, const std::vector<std::int64_t>& ids,
                        bool refuseNotReady) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto now = context.clock.NowSeconds();
            WeekQuests week = RequireWeek(player, now);
            json::Value drops = json::Value::array();
            for (const auto questId : ids) {
                int day = -1;
                json::Value* quest = week.Find(questId, &day);
                // The order matters: an unknown id leaves no quest to use, and Claim is reached
                // only for a quest on an open day.
                const bool ready = quest != nullptr && week.IsOpen(day) && week.Claim(*quest);
                if (!ready) {
                    // A single claim is refused here, whereas a list goes on to its next id.
                    if (refuseNotReady) Refuse("the quest is not ready to claim");
                    continue;
                }
                for (auto& drop :
                     rules.GrantAll(player, quest->value("drop", json::Value::array())))
                    drops.push_back(std::move(drop));
            }
            return {{"events", json::Value::array()}, {"drop", drops}};
        });
}

}  // namespace kestrune::devserver::methods
