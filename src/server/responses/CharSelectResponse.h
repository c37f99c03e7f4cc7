#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"

namespace kestrune {

// The answer of "char.select".
struct CharSelectResponse {
    std::optional<std::vector<ResponseEvent>> events;
};

JSON_FIELDS(CharSelectResponse, events)

}  // namespace kestrune
