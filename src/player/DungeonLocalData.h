#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/UserDungeonItemResponse.h"

namespace kestrune {

// The dungeon progress kept in the local record; the dungeon controller owns it.
struct DungeonLocalData {
    // A card resting after a dungeon battle.
    struct Character {
        std::string Id;
        // Device UTC seconds at which the rest ends.
        std::int32_t TimeoutEnd = 0;
    };

    std::vector<Character> Characters;
    // Losses in a row.
    std::int32_t Attempt = 0;
    // The server's dungeon records, for this session only.
    std::vector<UserDungeonItemResponse> DungeonsInfo;

    // The losses and a copy of the rest records; the session's dungeon records are not copied.
    void CopyFrom(const DungeonLocalData& source) {
        if (&source == this) return;
        Attempt = source.Attempt;
        Characters = source.Characters;
    }
};

JSON_FIELDS(DungeonLocalData::Character, Id, TimeoutEnd)
JSON_FIELDS(DungeonLocalData, Characters, Attempt)

}  // namespace kestrune
