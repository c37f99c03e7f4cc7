/*
 * Holds the outcome of a bet with the changes that follow from it. status starts at 0, which is
 * BetResultEnum::Error, so an answer whose status was never filled does not pass for an accepted
 * bet.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"
#include "server/responses/ResponseWekQuestChanges.h"

namespace kestrune {

// The answer of "battle.bet" and "tutorial.betBattle".
struct BattleBetResponse {
    // A BetResultEnum value.
    std::int32_t status = 0;
    std::optional<std::vector<ResponseEvent>> events;
    std::optional<std::vector<ResponseDrop>> drop;
    ResponseUser user;
    std::optional<std::vector<ResponseWekQuestChanges>> weekQuestChanges;
};

JSON_FIELDS(BattleBetResponse, status, events, drop, user, weekQuestChanges)

}  // namespace kestrune
