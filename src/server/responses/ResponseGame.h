#pragma once

#include <cstdint>

#include "platform/json/Fields.h"
#include "player/LocalData.h"

namespace kestrune {

// The player's local record as the server stores it.
struct ResponseGame {
    // 0: the server holds no uploaded record; otherwise the stored one replaces the local one.
    std::int64_t lastSyncStamp = 0;
    LocalData syncData;
    // The stored document's id.
    std::uint32_t _id = 0;
};

JSON_FIELDS(ResponseGame, lastSyncStamp, syncData, _id)

}  // namespace kestrune
