#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseUser.h"

namespace kestrune {

// The answer of "shop.buy"; only the shop purchases of `user` are meant.
struct ShopBuyResponse {
    ResponseUser user;
    std::optional<std::vector<ResponseEvent>> events;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(ShopBuyResponse, user, events, drop)

}  // namespace kestrune
