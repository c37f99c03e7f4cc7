/*
 * Holds the battles a player can bet on, with the user, events and drops sent alongside.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseBattle.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "battle.getActive".
struct BattleGetActiveResponse {
    // Battles open for betting.
    std::optional<std::vector<ResponseBattle>> battles;
    // Optional apart from battles, so either list can be missing without the other.
    std::optional<std::vector<ResponseEvent>> events;
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(BattleGetActiveResponse, battles, events, user, drop)

}  // namespace kestrune
