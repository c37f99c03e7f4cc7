#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {

// Something that finished or changed on the server: a battle ended, a modification completed, a
// card burned, a level rose.
struct ResponseEvent {
    // The player the event belongs to; tells the player's own card in a battle.
    std::int32_t userId = 0;
    std::string id;
    // Server seconds; events are shown and applied in stamp order.
    std::int32_t stamp = 0;
    // The new level of a level-up event.
    std::int32_t level = 0;
    // An EEventStatus value; only new events carry drops to apply.
    std::int32_t status = 0;
    // An EEventType value.
    std::int32_t type = 0;
    // The two fighting cards of a battle; the card of a card event first.
    std::optional<std::vector<ResponseChar>> cards;
    // The object of the event; for a week-quest progress the quest id in decimal digits.
    std::string targetId;
    // The winning card of a battle or bet.
    std::string winner;
    std::optional<std::vector<ResponseDrop>> drop;
    // The vote scores of the battle's two cards.
    std::optional<std::vector<std::int32_t>> bets;
    std::optional<std::vector<std::int32_t>> fakeBets;
    std::int32_t progress = 0;
    // "user" for a battle against another player's card.
    std::string battleType;
    std::int32_t arenaId = 0;
    std::int32_t arenaQuestionIndex = 0;
};

JSON_FIELDS(ResponseEvent, userId, id, stamp, level, status, type, cards, targetId, winner, drop,
            bets, fakeBets, progress, battleType, arenaId, arenaQuestionIndex)

}  // namespace kestrune
