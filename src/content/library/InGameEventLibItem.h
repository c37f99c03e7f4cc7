#pragma once

#include <cstdint>
#include <string>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// An in-game event ("inGameEvent"); its id is an InGameEventLibrary constant.
class InGameEventLibItem : public vornhald::library::BaseLibItem {
public:
    std::string title;
    std::string description;
    // A banner id.
    std::int32_t banner = 0;
};

JSON_FIELDS_DERIVED(InGameEventLibItem, vornhald::library::BaseLibItem, title, description, banner)

}  // namespace kestrune
