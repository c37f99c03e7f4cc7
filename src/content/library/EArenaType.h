#pragma once

#include <cstdint>

namespace kestrune {

// The theme of an arena.
enum class EArenaType : std::int32_t {
    Power = 0,
    Beauty = 1,
    Laughs = 2,
    Fear = 3,
};

}  // namespace kestrune
