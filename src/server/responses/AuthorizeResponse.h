/*
 * Holds the user and any rewards that come with the login.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseReward.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "authorize".
struct AuthorizeResponse {
    ResponseUser user;
    // No value differs from an empty list, so test it before use.
    std::optional<std::vector<ResponseReward>> rewards;
};

JSON_FIELDS(AuthorizeResponse, user, rewards)

}  // namespace kestrune
