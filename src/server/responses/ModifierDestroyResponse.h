/*
 * Pairs reported events with granted drops; either list is absent when unsent.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"

namespace kestrune {

// The answer of "modifier.destroy".
struct ModifierDestroyResponse {
    std::optional<std::vector<ResponseEvent>> events;
    std::optional<std::vector<ResponseDrop>> drop;
};

// Member names double as the JSON keys, so renaming one changes the key that is read.
JSON_FIELDS(ModifierDestroyResponse, events, drop)

}  // namespace kestrune
