/*
 * Logs type character_zoom with the card's keys and no status.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A card was zoomed on its info screen.
class CharZoomEvent : public MetaEvent {
public:
    CharZoomEvent(const CharactersData::Character* character,
                  const PlayerController* playerController,
                  const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_zoom");
        // For a null card LogCharacter returns at once, and the event carries no card keys.
        LogCharacter(character);
    }
    std::string Name() const override { return "CharZoomEvent"; }
};

}  // namespace kestrune
