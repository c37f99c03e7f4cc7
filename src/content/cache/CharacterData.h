#pragma once

#include <string>

#include "platform/json/Fields.h"

namespace kestrune::caching {

// The localized text record of a character, as the content endpoint serves it.
struct CharacterData {
    std::string name;
    std::string description;
};

JSON_FIELDS(CharacterData, name, description)

}  // namespace kestrune::caching
