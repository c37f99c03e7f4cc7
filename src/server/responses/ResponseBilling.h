#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace kestrune {

// The player's payment totals as the server counts them.
struct ResponseBilling {
    float paid = 0.0f;
    // The largest single payment.
    float max = 0.0f;
    std::int32_t count = 0;
};

JSON_FIELDS(ResponseBilling, paid, max, count)

}  // namespace kestrune
