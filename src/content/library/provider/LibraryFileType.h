#pragma once

#include <cstdint>

namespace kestrune::library::provider {

// Format of the game library copies shipped in the streaming assets.
enum class LibraryFileType : std::int32_t {
    // Plain JSON, "Library_<locale>.txt".
    Txt = 0,
    // Gzip-compressed JSON, "Library_<locale>.bin".
    Gz = 1,
};

}  // namespace kestrune::library::provider
