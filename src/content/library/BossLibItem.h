#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/library/DeferredBundle.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A dungeon boss ("boss").
class BossLibItem : public vornhald::library::BaseLibItem {
public:
    struct AttackData {
        std::int32_t power = 0;
        // A dungeon element id.
        std::int32_t element = 0;
    };

    std::string title;
    std::string description;
    std::int32_t hp = 0;
    // A boss type id.
    std::int32_t bossType = 0;
    std::vector<AttackData> attacks;
    // Id of a bundle record.
    std::int32_t bundle = 0;
    // The bundle record of `bundle`, resolved on first read; not part of the document.
    DeferredBundle Bundle;

    void PostLoad() override { Bundle = DeferredBundle(bundle); }
};

JSON_FIELDS(BossLibItem::AttackData, power, element)
JSON_FIELDS_DERIVED(BossLibItem, vornhald::library::BaseLibItem, title, description, hp, bossType,
                    attacks, bundle)

}  // namespace kestrune
