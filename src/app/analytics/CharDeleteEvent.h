/*
 * Logs the destroyed card as type character_delete, with the card's keys filled in by
 * LogCharacter.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A card was destroyed.
class CharDeleteEvent : public MetaEvent {
public:
    CharDeleteEvent(const CharactersData::Character* character,
                    const PlayerController* playerController,
                    const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_delete");
        // The card is read here and its pointer is not kept, so the event has to be built before
        // the card is freed.
        LogCharacter(character);
    }
    std::string Name() const override { return "CharDeleteEvent"; }
};

}  // namespace kestrune
