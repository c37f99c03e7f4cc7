/*
 * Holds the ids of the created bet battles with the user, events and drops. Several ids are
 * possible here, where BattleCreateResponse has one.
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

// The answer of "tutorial.createTutorialBetBattle".
struct BetBattleTutorialCreateResponse {
    // The created tutorial bet battles.
    std::optional<std::vector<std::string>> battleIds;
    // Check for a value before looping; an unset optional holds no vector.
    std::optional<std::vector<ResponseEvent>> events;
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(BetBattleTutorialCreateResponse, battleIds, events, user, drop)

}  // namespace kestrune
