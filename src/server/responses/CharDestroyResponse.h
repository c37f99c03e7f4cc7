#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseEvent.h"

namespace kestrune {

// The answer of "char.destroy".
struct CharDestroyResponse {
    std::optional<std::vector<ResponseEvent>> events;
};

JSON_FIELDS(CharDestroyResponse, events)

}  // namespace kestrune
