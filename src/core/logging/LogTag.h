#pragma once

namespace vornhald::debugging {

// Tags that stand first in a log line; the debug console filters the log by them, and "[None]"
// selects every tag.
struct LogTag {
    static constexpr const char* None = "[None]";
    static constexpr const char* Network = "[Network]";
};

}  // namespace vornhald::debugging
