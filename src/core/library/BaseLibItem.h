#pragma once

#include <cstdint>

#include "core/library/BaseLibData.h"
#include "platform/json/Fields.h"

namespace vornhald::library {

// A record of a list library, identified by `id` within its library.
class BaseLibItem : public BaseLibData {
public:
    std::int32_t id = 0;

    // Ascending order by id: negative, zero or positive like a difference of the ids. Only the
    // sign is given, so that ids far apart cannot overflow the result.
    static int CompareById(const BaseLibItem& a, const BaseLibItem& b) {
        return (a.id > b.id) - (a.id < b.id);
    }
};

JSON_FIELDS_DERIVED(BaseLibItem, BaseLibData, id)

}  // namespace vornhald::library
