#pragma once

#include "core/config/BundlesCacheInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vornhald::assets {

// The list of bundles shipped in the streaming assets, "BundlesCacheInfo.txt", read once per
// process at start-up; answers whether a bundle file, or a bundle id, has a shipped copy.
class AssetsHelper {
public:
    // Reads the list, then calls `onDone`. A second call throws "AssetsHelper already
    // initialized!". Without a readable list the completion raises an error (logged) and
    // `onDone` is never called.
    static void Init(std::function<void()> onDone);
    // Throws "AssetsHelper must be initialized before usage!" while no list is held.
    static void CheckReady();
    // Whether some shipped entry's file name is exactly `url`; false for an empty one.
    static bool CheckUrlInStreamingAssets(const std::string& url);
    // The file name of the first shipped entry with that id.
    static bool TryGetUrlInStreamingAssets(std::int32_t bundleId, std::string& url);
    // The text at `url`, or nullopt on a network or HTTP error.
    static void LoadTextFile(const std::string& url,
                             std::function<void(std::optional<std::string>)> onDone);
    // Forgets the list and the Init call, for the whole process: as before the first Init.
    static void Reset();

    static constexpr const char* FILE_NAME = "BundlesCacheInfo.txt";

private:
    static void OnListLoaded(const std::optional<std::string>& text,
                             const std::function<void()>& onDone);

    static inline bool _initCalled = false;
    static inline std::optional<config::BundlesCacheInfo> _cacheInfo;
};

}  // namespace vornhald::assets
