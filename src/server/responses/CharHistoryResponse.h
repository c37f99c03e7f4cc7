/*
 * Holds a list of card looks together with the events, player changes and grants sent beside them.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseGeneration.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "char.history": the generations asked for.
struct CharHistoryResponse {
    std::optional<std::vector<ResponseGeneration>> modifications;
    std::optional<std::vector<ResponseEvent>> events;
    // Not optional: when unsent, its -1 defaults and absent arrays tell the player model that
    // nothing changed.
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(CharHistoryResponse, modifications, events, user, drop)

}  // namespace kestrune
