/*
 * Logs type character_mutations with a fixed status and the card's keys.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A card's history was opened.
class CharLogEvent : public MetaEvent {
public:
    CharLogEvent(const CharactersData::Character* character,
                 const PlayerController* playerController,
                 const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_mutations");
        // CharModificationRevertEvent logs the same type, so the status is what tells the two
        // apart.
        Set("status", "open window");
        LogCharacter(character);
    }
    std::string Name() const override { return "CharLogEvent"; }
};

}  // namespace kestrune
