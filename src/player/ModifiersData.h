#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/json/Fields.h"

namespace kestrune {

// The modifiers and modifier parts the player owns.
class ModifiersData {
public:
    struct Modifier {
        // Modifier library record id: the key.
        std::int32_t Id = 0;
        std::int32_t Count = 0;
        // Parts collected towards the next modifier.
        std::int32_t PartsCount = 0;
        // For this session only.
        bool IsNew = false;

        // The flag is not part of an entry's value.
        bool operator==(const Modifier& other) const {
            return Id == other.Id && Count == other.Count && PartsCount == other.PartsCount;
        }
    };

    // Combines the same three fields as the equality.
    struct ModifierHash {
        std::size_t operator()(const Modifier& modifier) const;
    };

    std::vector<Modifier> Modifiers;
};

JSON_FIELDS(ModifiersData::Modifier, Id, Count, PartsCount)
JSON_FIELDS(ModifiersData, Modifiers)

}  // namespace kestrune
