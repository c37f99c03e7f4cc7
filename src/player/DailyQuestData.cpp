/*
 * Copies the server's week of quests into the stored record, replacing its days and chest track
 * completely.
 */
#include "player/DailyQuestData.h"

namespace kestrune {

void DailyQuestData::UpdateFromServer(const ResponseUser::WeekQuest& week) {
    LibId = week.libId;
    StartStamp = week.startStamp;
    EndStamp = week.endStamp;
    LastAvailableDay = week.lastAvailableDay;
    CurrentPoints = week.totalPoints;
    // Discards the old days, so pointers into them end here.
    auto& days = Days.emplace();
    for (const auto& serverDay : week.days.value_or(std::vector<ResponseUser::WeekQuest::Day>{})) {
        Day& day = days.emplace_back();
        // The day is added before this check, so a day without quests keeps its place and later
        // indexes stay right.
        if (!serverDay.quests) continue;
        for (const auto& quest : *serverDay.quests) {
            day.Quests.push_back({quest.questId, quest.libId, quest.progress, quest.condition,
                                  quest.points, quest.state, quest.drop});
        }
    }
    PointsDropIndexes = week.pointsDropIndexes.value_or(std::vector<std::int32_t>{});
}

}  // namespace kestrune
