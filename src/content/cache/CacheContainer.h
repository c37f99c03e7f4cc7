#pragma once

#include <cstdint>
#include <string>

namespace kestrune::caching {

// A folder of the file cache: the player's own pictures, and those of other players' cards.
enum class CacheContainer : std::int32_t { Player = 0, Opponents = 1 };

// The value's name, which is also its folder's name.
const char* ToString(CacheContainer container);

// The persistent data folder's "FileCache".
std::string GetFileCacheFolder();
// GetFileCacheFolder() joined with the container's name.
std::string GetContainerFolder(CacheContainer container);

}  // namespace kestrune::caching
