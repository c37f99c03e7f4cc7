/*
 * Holds the id of a newly created battle together with the user, events and drops that came with
 * it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "battle.create" and "tutorial.createTutorialBattle".
struct BattleCreateResponse {
    // The new battle.
    std::string battleId;
    std::optional<std::vector<ResponseEvent>> events;
    // Held by value, so unlike the lists there is an object to read in each answer.
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(BattleCreateResponse, battleId, events, user, drop)

}  // namespace kestrune
