#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// The player's progress in one dungeon, as the server sends it. The dungeon controller keeps
// the list in the local record, so these names also appear in the uploaded record.
struct UserDungeonItemResponse {
    // A card of the deck in the fight against a boss.
    struct CharacterData {
        std::string id;
        std::int32_t hp = 0;
        std::int32_t attack = 0;
    };

    // One boss reached, in boss order.
    struct BossDataItem {
        // The boss's position in the dungeon, from 0.
        std::int32_t index = 0;
        // The boss was defeated and its reward granted.
        bool bossDropComplete = false;
        std::optional<std::vector<CharacterData>> charactersData;
    };

    // Dungeon library record id: the key of the list.
    std::int32_t id = 0;
    // Server seconds at which the player's run started.
    std::int32_t startStamp = 0;
    // The main reward was granted: the dungeon is completed.
    bool mainDropComplete = false;
    std::optional<std::vector<BossDataItem>> bossData;

    // Takes the newer record's progress; the id stays. The boss list becomes a new list of the
    // newer record's bosses (empty when it has none).
    void Update(const UserDungeonItemResponse& newInfo);
};

JSON_FIELDS(UserDungeonItemResponse::CharacterData, id, hp, attack)
JSON_FIELDS(UserDungeonItemResponse::BossDataItem, index, bossDropComplete, charactersData)
JSON_FIELDS(UserDungeonItemResponse, id, startStamp, mainDropComplete, bossData)

}  // namespace kestrune
