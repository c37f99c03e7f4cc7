#pragma once

#include "app/analytics/MetaEvent.h"
#include "player/ModifiersData.h"

#include <string>

namespace kestrune {

// A modifier's info window opened; the name is not logged.
class ModifierEvent : public MetaEvent {
public:
    ModifierEvent(const ModifiersData::Modifier& modifier, const std::string& /*name*/,
                  const PlayerController* playerController,
                  const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "mod_window");
        Set("mod_id", modifier.Id);
        Set("counter", modifier.Count);
    }
    std::string Name() const override { return "ModifierEvent"; }
};

}  // namespace kestrune
