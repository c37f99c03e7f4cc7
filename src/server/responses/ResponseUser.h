#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace kestrune {

// The player as the server sends it. Only the records that the game data layer reads are
// declared so far; the player record's own fields come with the server protocol.
struct ResponseUser {
    // A modifier entry: whole modifiers and parts towards the next one. -1 marks a value the
    // server did not send.
    struct Modifier {
        std::int32_t id = -1;
        std::int32_t count = -1;
        std::int32_t parts = -1;
    };
};

JSON_FIELDS(ResponseUser::Modifier, id, count, parts)

}  // namespace kestrune
