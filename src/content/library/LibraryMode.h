#pragma once

#include <cstdint>

namespace kestrune {

// How the player's game library document was chosen.
enum class LibraryMode : std::int32_t {
    Undefined = 0,
    Main = 1,
    Ab = 2,
    Hack = 3,
};

}  // namespace kestrune
