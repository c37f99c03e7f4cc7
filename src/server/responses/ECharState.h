#pragma once

#include <cstdint>

namespace kestrune {

// The state of a card, as the server sends it.
enum class ECharState : std::int32_t {
    Generation = -1,
    Unused = 0,
    Reserved = 1,
    // A burning card: it leaves the collection when its time runs out.
    Temp = 2,
    Collection = 3,
    Battle = 4,
    Recovery = 5,
    Modification = 6,
    Destroyed = 7,
};

}  // namespace kestrune
