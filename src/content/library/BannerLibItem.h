/*
 * Describes one notification banner as read from JSON, with its texts and timing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A notification banner of the "banner" library.
class BannerLibItem : public vornhald::library::BaseLibItem {
public:
    struct Banner {
        std::string type;
        // The delay belongs to the nested banner object, whereas `showDuration` sits on the record
        // itself.
        std::int32_t showDelay = 0;
    };

    std::string description;
    Banner banner;
    std::int32_t showDuration = 0;
    std::string actionInfo;
};

// Lists the nested object's fields separately from the record's.
JSON_FIELDS(BannerLibItem::Banner, type, showDelay)
JSON_FIELDS_DERIVED(BannerLibItem, vornhald::library::BaseLibItem, description, banner,
                    showDuration, actionInfo)

}  // namespace kestrune
