#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {

// The answer of "billing.complete".
struct BillingCompleteResponse {
    std::optional<std::vector<ResponseDrop>> drop;
    // "ok", "pending" or "error".
    std::string status;
};

JSON_FIELDS(BillingCompleteResponse, drop, status)

}  // namespace kestrune
