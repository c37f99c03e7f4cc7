#pragma once

#include <cstdint>

namespace kestrune {

// The kind of a character card.
enum class ECharType : std::int32_t {
    Basic = 0,
    Tutorial = 1,
};

}  // namespace kestrune
