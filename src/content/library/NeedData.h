#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace kestrune {

// A requirement entry; carried by the document, with no behaviour.
struct NeedData {
    struct Data {};

    std::int32_t id = 0;
    Data data;
};

JSON_FIELDS(NeedData::Data)
JSON_FIELDS(NeedData, id, data)

}  // namespace kestrune
