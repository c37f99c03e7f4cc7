#pragma once

#include <vector>

#include "content/drops/DropData.h"
#include "platform/json/Fields.h"

namespace kestrune {

// One alternative of a random reward.
struct Drop {
    std::vector<DropData> drop;
};

JSON_FIELDS(Drop, drop)

}  // namespace kestrune
