#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"

namespace kestrune {

// The answer of "user.sync": the events since the last sync.
struct UserSyncResponse {
    std::optional<std::vector<ResponseEvent>> events;
};

JSON_FIELDS(UserSyncResponse, events)

}  // namespace kestrune
