#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The versioned cache of downloaded bundles, in the persistent folder:
//     <persistent>/BundleCache/<name>/<version, 8 hex digits>/__data  (the bundle file)
//                                                             /__info  ({"crc": N})
// keyed by the bundle's name (the URL's file name without extension), its version and the
// zlib CRC-32 of the file. A download enters the cache only when its CRC matches the one asked
// for, and only once it is complete: it is written elsewhere first and moved in whole.
class Caching {
public:
    // True once the persistent path is set.
    static bool ready();
    static std::filesystem::path cachePath();

    // The cache name of a bundle URL: its last path segment without query and extension;
    // empty when that is no plain file name.
    static std::string NameForUrl(std::string_view url);

    static bool IsVersionCached(std::string_view name, std::uint32_t version);
    // Ascending.
    static std::vector<std::uint32_t> GetCachedVersions(std::string_view name);
    // True when the versions are gone (also when there were none); false when the files could
    // not be removed or the name is no plain file name.
    static bool ClearCachedVersion(std::string_view name, std::uint32_t version);
    static bool ClearAllCachedVersions(std::string_view name);
    static bool ClearCache();

    // The cached file of that version, when its CRC is `crc` (0 takes any).
    static std::optional<std::filesystem::path> FindCached(std::string_view name,
                                                           std::uint32_t version,
                                                           std::uint32_t crc);
    // A fresh file name for a download in progress, outside the cache folders.
    static std::filesystem::path NewDownloadFile();
    // Moves a finished download into the cache. Refused (the file deleted, false and `error`
    // set) when `crc` is not 0 and differs from the file's CRC, or the name is no plain file
    // name. `stored` is the cached file.
    static bool Store(const std::filesystem::path& download, std::string_view name,
                      std::uint32_t version, std::uint32_t crc, std::filesystem::path& stored,
                      std::string& error);
};

}  // namespace engine
