/*
 * Holds one offer as plain data and lists the members that take part in the JSON mapping.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A ready-character offer ("cardOffer").
class CardOfferLibItem : public vornhald::library::BaseLibItem {
public:
    std::string systemName;
    std::int32_t duration = 0;
    std::int32_t cooldown = 0;
    // Character record ids.
    std::vector<std::int32_t> characters;
};

// A new member must be listed here too, or it stays outside the mapping.
JSON_FIELDS_DERIVED(CardOfferLibItem, vornhald::library::BaseLibItem, systemName, duration,
                    cooldown, characters)

}  // namespace kestrune
