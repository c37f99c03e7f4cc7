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
    Player& player = context.RequirePlayer();
    WeekQuests week(player.record, context.clock.NowSeconds());
    const GameContent library(context.fixtures);
    json::Value changes = week.Advance(library, questType, 1);
    context.store.Save(player);
    return {{"weekQuestChanges", changes}};
}

json::Value ClaimQuests(MethodContext& context, const std::vector<std::int64_t>& ids,
                        bool refuseNotReady) {
    Player& player = context.RequirePlayer();
    const auto now = context.clock.NowSeconds();
    WeekQuests week = RequireWeek(player, now);
    GameRules rules(context);
    json::Value drops = json::Value::array();
    for (const auto questId : ids) {
        int day = -1;
        json::Value* quest = week.Find(questId, &day);
        const bool ready = quest != nullptr && week.IsOpen(day) && week.Claim(*quest);
        if (!ready) {
            if (refuseNotReady) Refuse("the quest is not ready to claim");
            continue;
        }
        for (auto& drop : rules.GrantAll(player, quest->value("drop", json::Value::array())))
            drops.push_back(std::move(drop));
    }
    context.store.Save(player);
    return {{"events", json::Value::array()}, {"drop", drops}};
}

}  // namespace kestrune::devserver::methods
