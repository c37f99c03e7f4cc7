#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "user.hackDrops": the changed player and what was granted.
struct UserHackDropsResponse {
    ResponseUser user;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(UserHackDropsResponse, user, drop)

}  // namespace kestrune
