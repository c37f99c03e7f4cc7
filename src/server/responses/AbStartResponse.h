#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Fields.h"

namespace kestrune {

// The answer of "ab.startV3": the A/B test the player was put into.
struct AbStartResponse {
    struct LibraryData {
        std::string version;
        // A version that replaces it; logged only.
        std::string overrideVersion;
        // Where the library document is downloaded.
        std::string url;
        std::string name;
    };

    // 0: the player was not put into a test.
    std::int32_t abId = 0;
    std::string abTrack;
    LibraryData library;
};

JSON_FIELDS(AbStartResponse::LibraryData, version, overrideVersion, url, name)
JSON_FIELDS(AbStartResponse, abId, abTrack, library)

}  // namespace kestrune
