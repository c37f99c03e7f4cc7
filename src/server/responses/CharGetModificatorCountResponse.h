#pragma once

#include <cstdint>

#include "platform/json/Fields.h"

namespace kestrune {

// The answer of "char.getModificatorsCount".
struct CharGetModificatorCountResponse {
    // Modifiers fitted on the card.
    std::int32_t totalModificators = 0;
};

JSON_FIELDS(CharGetModificatorCountResponse, totalModificators)

}  // namespace kestrune
