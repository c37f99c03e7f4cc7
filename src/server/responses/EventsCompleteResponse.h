/*
 * Carries events along with the player changes and grants sent with them.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "events.complete".
struct EventsCompleteResponse {
    std::optional<std::vector<ResponseEvent>> events;
    // Stays at its defaults when unsent, so a `level` of -1 here means no new level, not a value
    // to store.
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(EventsCompleteResponse, events, user, drop)

}  // namespace kestrune
