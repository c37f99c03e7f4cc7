/*
 * Builds a "mod_install" record whose type and status are fixed texts, so two such events differ
 * only by the card given to LogCharacter and by what the base takes from the controllers.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// The modification window of a card opened.
class OpenModifierTabEvent : public MetaEvent {
public:
    OpenModifierTabEvent(const CharactersData::Character* character,
                         const PlayerController* playerController,
                         const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "mod_install");
        Set("status", "open window");
        LogCharacter(character);
    }
    std::string Name() const override { return "OpenModifierTabEvent"; }
};

}  // namespace kestrune
