#pragma once

#include <cstdint>

namespace kestrune {

// How much of a running modification is skipped; sent by name in lower case.
enum class SpeedupType : std::int32_t {
    Half = 1,
    Full = 2,
};

}  // namespace kestrune
