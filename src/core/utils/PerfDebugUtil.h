#pragma once

#include "core/utils/PerfStamp.h"

#include <optional>
#include <string>

namespace vornhald::utils {

// Performance stamps for the composite processes. Stamping is switched off in this build:
// both operations record nothing and return the empty stamp, so callers may stamp freely.
class PerfDebugUtil {
public:
    static PerfStamp LogStamp(const std::string& tag, const std::string& color,
                              const std::optional<PerfStamp>& sinceStamp = std::nullopt);
    static PerfStamp LogStampSinceLast(const std::string& tag, const std::string& color);
};

}  // namespace vornhald::utils
