/*
 * Builds the JSON context of one dungeon battle step in its constructor, on top of the keys that
 * MetaEvent sets. The deck is turned from a list of cards into parallel arrays, one per property.
 */
#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/MetaEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

// A step of the dungeon battles ("battle_arena"): the dungeon button shown, a league entered, a
// boss fought. The deck's cards are logged when there are any.
class BattleArenaEvent : public MetaEvent {
public:
    // A deck card reduced to the three numbers that are logged.
    struct DeckCard {
        std::int32_t LibId = 0;
        std::int32_t Attack = 0;
        std::int32_t Hp = 0;
    };

    BattleArenaEvent(const PlayerController* playerController,
                     const SettingsController* settingsController, BattleArenaStatus status,
                     std::int32_t step, std::int32_t league, const std::vector<DeckCard>& cards,
                     std::int32_t bossHp, std::int32_t attempt)
        : MetaEvent(playerController, settingsController) {
        Set("type", "battle_arena");
        Set("status", Lower(status));
        Set("step", step);
        Set("league", league);
        // An empty deck leaves out the four deck keys altogether instead of logging empty arrays.
        if (!cards.empty()) {
            std::vector<std::int32_t> ids;
            std::vector<std::int32_t> attacks;
            std::vector<std::int32_t> hps;
            // One pass fills all three lists, so an index means the same card in each: cards (4,
            // 10, 20) and (7, 5, 30) give ids [4, 7], attacks [10, 5] and hps [20, 30].
            for (const DeckCard& card : cards) {
                ids.push_back(card.LibId);
                attacks.push_back(card.Attack);
                hps.push_back(card.Hp);
            }
            Set("card_count", static_cast<std::int32_t>(cards.size()));
            Set("char_id_array", ids);
            Set("attack_array", attacks);
            Set("hp_array", hps);
        }
        Set("boss_hp", bossHp);
        Set("attempt", attempt);
    }
    std::string Name() const override { return "BattleArenaEvent"; }
};

}  // namespace kestrune
