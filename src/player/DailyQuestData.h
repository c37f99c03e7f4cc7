#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/drops/DropData.h"
#include "platform/json/Fields.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The week of quests as the server last sent it. A new record has no days and no chest track.
class DailyQuestData {
public:
    struct Day {
        struct Quest {
            // The quest's id within the week.
            std::int32_t QuestId = 0;
            std::int32_t LibId = 0;
            std::int32_t Progress = 0;
            std::int32_t Condition = 0;
            std::int32_t Points = 0;
            // An EQuestState value.
            std::int32_t State = 0;
            std::optional<std::vector<DropData>> Drop;
        };

        std::vector<Quest> Quests;
    };

    // 0: no week.
    std::int32_t LibId = 0;
    std::int32_t StartStamp = 0;
    std::int32_t EndStamp = 0;
    std::int32_t LastAvailableDay = 0;
    std::int32_t CurrentPoints = 0;
    std::optional<std::vector<Day>> Days;
    std::optional<std::vector<std::int32_t>> PointsDropIndexes;

    // Rebuilds the week from the server's; a list the server left out reads as empty.
    void UpdateFromServer(const ResponseUser::WeekQuest& week);
};

JSON_FIELDS(DailyQuestData::Day::Quest, QuestId, LibId, Progress, Condition, Points, State, Drop)
JSON_FIELDS(DailyQuestData::Day, Quests)
JSON_FIELDS(DailyQuestData, LibId, StartStamp, EndStamp, LastAvailableDay, CurrentPoints, Days,
            PointsDropIndexes)

}  // namespace kestrune
