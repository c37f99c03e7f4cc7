/*
 * Logs type reward with its place, status and drop.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A reward was shown and taken.
class GetRewardEvent : public MetaEvent {
public:
    GetRewardEvent(const std::string& place, RewardStatus status, const Drops* drops,
                   const PlayerController* playerController,
                   const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "reward");
        Set("place", place);
        Set("status", Lower(status));
        // Reads the drop now and keeps no pointer to it; for a null drop the event has no amount
        // keys.
        LogDrop(drops);
    }
    std::string Name() const override { return "GetRewardEvent"; }
};

}  // namespace kestrune
