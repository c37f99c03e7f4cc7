#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "user.my" and "user.timehack": the whole player and the pending events.
struct ResponseUserMy {
    ResponseUser user;
    std::optional<std::vector<ResponseEvent>> events;
};

JSON_FIELDS(ResponseUserMy, user, events)

}  // namespace kestrune
