#pragma once

namespace kestrune::debugging {

// The game's own tag of the log lines about drops and their transactions; the debug console
// filters the log by it beside the framework's tags.
struct LogTag {
    static constexpr const char* Drops = "[Drops]";
};

}  // namespace kestrune::debugging
