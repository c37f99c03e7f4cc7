#pragma once

#include "app/analytics/AnalyticsEvent.h"
#include "content/drops/Drops.h"
#include "player/CharactersData.h"

#include <string>

namespace kestrune {

// The events of the "meta" table, with the character keys that many of them log.
class MetaEvent : public AnalyticsEvent {
protected:
    MetaEvent(const PlayerController* playerController,
              const SettingsController* settingsController);

    // Nothing for a missing card; a card without a current generation logs null for the
    // generation's keys (and a warning).
    void LogCharacter(const CharactersData::Character* character);
    // Nothing for a missing drop; an energy part it lacks is null.
    void LogDrop(const Drops* drop);
    // The place texts of the callers, in lower case.
    static std::string LowerText(std::string text);
};

}  // namespace kestrune
