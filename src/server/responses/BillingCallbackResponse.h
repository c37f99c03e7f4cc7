/*
 * Holds just the drops from a billing callback, with no status, unlike BillingCompleteResponse.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {

// The answer of "billing.callback".
struct BillingCallbackResponse {
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(BillingCallbackResponse, drop)

}  // namespace kestrune
