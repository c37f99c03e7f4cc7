/*
 * Logs type daily_quest with a status that the caller words freely.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// Something happened on the quest screen.
class DailyQuestEvent : public MetaEvent {
public:
    DailyQuestEvent(const std::string& status, const PlayerController* playerController,
                    const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "daily_quest");
        // Stored as given, without lower-casing; GetRewardDailyQuestEvent uses the same type but
        // takes its status from an enum.
        Set("status", status);
    }
    std::string Name() const override { return "DailyQuestEvent"; }
};

}  // namespace kestrune
