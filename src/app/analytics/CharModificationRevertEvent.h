/*
 * Logs type character_mutations with the status revert and the card's keys.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A card's generation switch was reverted.
class CharModificationRevertEvent : public MetaEvent {
public:
    CharModificationRevertEvent(const CharactersData::Character* character,
                                const PlayerController* playerController,
                                const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_mutations");
        // Sets this event apart from CharLogEvent, which logs the same type with the status "open
        // window".
        Set("status", "revert");
        // Logs the current generation as it stands when the event is built.
        LogCharacter(character);
    }
    std::string Name() const override { return "CharModificationRevertEvent"; }
};

}  // namespace kestrune
