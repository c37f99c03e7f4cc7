#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"

namespace kestrune {

// The answer of "takeRewards".
struct TakeRewardsResponse {
    // The reward ids accepted.
    std::optional<std::vector<std::int32_t>> validRewards;
    std::optional<std::vector<ResponseDrop>> drop;
};

JSON_FIELDS(TakeRewardsResponse, validRewards, drop)

}  // namespace kestrune
