#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A modifier was collected; its name is not logged.
class GetModifierEvent : public MetaEvent {
public:
    GetModifierEvent(std::int32_t id, const std::string& /*name*/,
                     const PlayerController* playerController,
                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "mod_collect");
        Set("mod_id", id);
    }
    std::string Name() const override { return "GetModifierEvent"; }
};

}  // namespace kestrune
