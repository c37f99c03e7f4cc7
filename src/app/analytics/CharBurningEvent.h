/*
 * Logs a burn step as type character_burn, with the step in the status and the card's keys after
 * it.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A temporary card starts to burn, burned or was deleted.
class CharBurningEvent : public MetaEvent {
public:
    CharBurningEvent(CharBurningStatus status, const CharactersData::Character* character,
                     const PlayerController* playerController,
                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_burn");
        Set("status", Lower(status));
        // A null card is allowed and leaves the event with its type and status but no card keys.
        LogCharacter(character);
    }
    std::string Name() const override { return "CharBurningEvent"; }
};

}  // namespace kestrune
