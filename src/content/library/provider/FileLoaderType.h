#pragma once

#include <cstdint>

namespace kestrune::library::provider {

// How the streaming assets are read.
enum class FileLoaderType : std::int32_t {
    // Straight from the file system.
    File = 0,
    // Through the engine's web request on the file path, as platforms whose streaming assets
    // live inside the application package need.
    WebRequest = 1,
};

}  // namespace kestrune::library::provider
