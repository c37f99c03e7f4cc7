#pragma once

#include "platform/json/Value.h"

#include <cstdint>
#include <string>

namespace kestrune::devserver {

// A player as the server keeps it. `record` holds the player's server record in the shape of
// the answers' "user" block (experience, level, currencies, energy, cards, modifiers, counters).
struct Player {
    std::int64_t userId = 0;
    std::string platformId;
    std::string locale;
    // The current session number; requests carry it as "sid".
    std::int64_t session = 1;
    json::Value record = json::Value::object();
};

}  // namespace kestrune::devserver
