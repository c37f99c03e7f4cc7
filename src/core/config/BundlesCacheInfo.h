#pragma once

#include "platform/json/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vornhald::config {

// The list of asset bundles shipped with the build, the streaming-assets file
// "BundlesCacheInfo.txt".
struct BundlesCacheInfo {
    struct BundleInfo {
        // The bundle record's id in the game library.
        std::int32_t id = 0;
        // The bundle's file in the streaming assets.
        std::string fileName;
    };

    std::vector<BundleInfo> bundles;
};

JSON_FIELDS(BundlesCacheInfo::BundleInfo, id, fileName)
JSON_FIELDS(BundlesCacheInfo, bundles)

}  // namespace vornhald::config
