/*
 * Fills a "character_window" record with the caller's status text unchanged and a counter fixed at
 * 0, then passes the card pointer on to the inherited LogCharacter, which is the last step of the
 * constructor.
 */
#pragma once

#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// A tab of a card's info screen opened.
class OpenCharTabEvent : public MetaEvent {
public:
    OpenCharTabEvent(const std::string& status, const CharactersData::Character* character,
                     const PlayerController* playerController,
                     const SettingsController* settingsController)
        : MetaEvent(playerController, settingsController) {
        Set("type", "character_window");
        Set("status", status);
        Set("counter", 0);
        LogCharacter(character);
    }
    std::string Name() const override { return "OpenCharTabEvent"; }
};

}  // namespace kestrune
