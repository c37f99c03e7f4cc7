/*
 * Logs type daily_quest, shared with DailyQuestEvent, for a reward taken, with its step and drop.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A quest reward or a chest of the quest week was taken.
class GetRewardDailyQuestEvent : public MetaEvent {
public:
    GetRewardDailyQuestEvent(DailyRewardPlace place, std::int32_t step, const Drops* drops,
                             const PlayerController* playerController,
                             const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "daily_quest");
        // The place is logged under status, not under the place key that GetRewardEvent uses.
        Set("status", Lower(place));
        Set("step", step);
        // A null drop is allowed and adds no reward keys.
        LogDrop(drops);
    }
    std::string Name() const override { return "GetRewardDailyQuestEvent"; }
};

}  // namespace kestrune
