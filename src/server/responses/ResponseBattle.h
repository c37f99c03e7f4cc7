#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseBet.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// An arena battle between two cards with its bets; also the whole answer of "battle.getInfo".
struct ResponseBattle {
    std::string id;
    std::int32_t createStamp = 0;
    // Server seconds at which the battle ends.
    std::int32_t completeStamp = 0;
    // An EBattleStatus value.
    std::int32_t status = 0;
    std::optional<std::vector<ResponseChar>> cards;
    std::optional<std::vector<ResponseBet>> bets;
    std::string winner;
    // "user" for a battle against another player's card.
    std::string battleType;
    std::int32_t arenaId = 0;
    std::int32_t arenaQuestionIndex = 0;
    std::optional<std::vector<ResponseEvent>> events;
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(ResponseBattle, id, createStamp, completeStamp, status, cards, bets, winner, battleType,
            arenaId, arenaQuestionIndex, events, user, drop)

}  // namespace kestrune
