/*
 * Logs type character_new with the place the card came from and the card's keys.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A new card joined the collection.
class GetNewCharEvent : public MetaEvent {
public:
    GetNewCharEvent(const CharactersData::Character* character, const std::string& place,
                    const PlayerController* playerController,
                    const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_new");
        Set("place", place);
        // A new card without a current generation is still logged: its generation keys are null
        // and a warning is written.
        LogCharacter(character);
    }
    std::string Name() const override { return "GetNewCharEvent"; }
};

}  // namespace kestrune
