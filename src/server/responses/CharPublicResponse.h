#pragma once

#include <optional>
#include <vector>

#include "platform/json/Fields.h"
#include "server/responses/ResponseChar.h"

namespace kestrune {

// The answer of "char.public".
struct CharPublicResponse {
    std::optional<std::vector<ResponseChar>> chars;
};

JSON_FIELDS(CharPublicResponse, chars)

}  // namespace kestrune
