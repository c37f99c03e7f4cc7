#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/library/ECharacterRarityType.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A group of characters of one rarity ("charTier"). Its fields are read through accessors only.
class CharTierLibItem : public vornhald::library::BaseLibItem {
public:
    struct CharacterData {
        // Character record id (the document's key "char").
        std::int32_t char_ = 0;
    };

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    ECharacterRarityType Rarity() const { return static_cast<ECharacterRarityType>(rarity); }
    std::int32_t CharsCount() const { return static_cast<std::int32_t>(chars.size()); }

private:
    JSON_FIELDS_FRIEND(CharTierLibItem);

    std::string title;
    std::string description;
    std::int32_t rarity = 0;
    std::vector<CharacterData> chars;
};

JSON_FIELDS(CharTierLibItem::CharacterData, JSON_KEY(char_, "char"))
JSON_FIELDS_DERIVED(CharTierLibItem, vornhald::library::BaseLibItem, title, description, rarity,
                    chars)

}  // namespace kestrune
