#pragma once

#include "platform/json/Fields.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "news.complete"; only the news view counts of `user` are meant.
struct NewsCompleteResponse {
    ResponseUser user;
};

JSON_FIELDS(NewsCompleteResponse, user)

}  // namespace kestrune
