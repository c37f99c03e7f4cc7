#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"
#include "server/responses/ResponseEvent.h"

#include <cstdint>
#include <string>

namespace kestrune {

// An arena battle of a card started, failed or completed; with the battle's server event, the
// drop and the bets in the player's order (the player's card first).
class BattleEvent : public MetaEvent {
public:
    BattleEvent(BattleStatus status, const CharactersData::Character* character,
                const std::string& battleType, const ResponseEvent* serverEvent,
                const PlayerController* playerController,
                const SettingsController* settingsController);
    std::string Name() const override { return "BattleEvent"; }

    // The bets as logged: reversed when the player won and the second is at least the first,
    // or lost and the first is at least the second; fewer than two entries stay as they are.
    static std::vector<std::int32_t> OrderBets(std::vector<std::int32_t> bets, bool playerWon);
};

}  // namespace kestrune
