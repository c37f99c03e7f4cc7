#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the application's folders are. Empty members are derived by Paths::Set:
// streamingAssets = data/"StreamingAssets", temporaryCache = persistent/"cache".
struct PathSettings {
    std::filesystem::path data;
    std::filesystem::path persistent;
    std::filesystem::path streamingAssets;
    std::filesystem::path temporaryCache;
};

// The application's folders, set once at start-up (from the command line or the environment;
// tests use temporary folders). Each path is absolute and has no trailing separator, since the
// game joins "/name" onto it.
class Paths {
public:
    // Derives the empty members, creates the persistent and temporary cache folders when missing
    // and makes the paths current. Throws std::invalid_argument when data or persistent is empty,
    // and std::filesystem::filesystem_error when a folder cannot be created; the former paths
    // stay in place then.
    static void Set(const PathSettings& settings);
    // Forgets the paths; reading one afterwards fails until the next Set.
    static void Reset();
    static bool IsSet();

    // Each throws std::logic_error naming the path when read before Set.
    static const std::string& dataPath();
    static const std::string& persistentDataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& temporaryCachePath();
};

}  // namespace engine
