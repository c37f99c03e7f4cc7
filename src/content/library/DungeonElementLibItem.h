#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A dungeon element ("dungeonElement"); its id is the element id.
class DungeonElementLibItem : public vornhald::library::BaseLibItem {
public:
    // The factor of this element against the element `target`.
    struct MultipliersData {
        float value = 0;
        std::int32_t target = 0;
    };
    struct CharData {
        // A character id that carries this element (the document's key "char").
        std::int32_t char_ = 0;
    };

    std::string title;
    std::string description;
    std::vector<MultipliersData> multipliers;
    std::vector<CharData> chars;
};

JSON_FIELDS(DungeonElementLibItem::MultipliersData, value, target)
JSON_FIELDS(DungeonElementLibItem::CharData, JSON_KEY(char_, "char"))
JSON_FIELDS_DERIVED(DungeonElementLibItem, vornhald::library::BaseLibItem, title, description,
                    multipliers, chars)

}  // namespace kestrune
