#pragma once

#include <cstdint>

namespace kestrune {

// Where the current game library document came from.
enum class LibrarySource : std::int32_t {
    Undefined = 0,
    // Downloaded in this run.
    Server = 1,
    // Read from the copy kept on the device.
    Cache = 2,
    // Restored in this run from the copy shipped with the application.
    Embed = 3,
};

}  // namespace kestrune
