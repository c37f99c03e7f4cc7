#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kestrune::caching {

// The dates a file system keeps for a file, as instants of the system clock.
class FileTimes {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Nullopt when the file is not there; other failures raise std::system_error.
    static std::optional<TimePoint> LastWriteTime(const std::string& path);
    static std::optional<TimePoint> LastAccessTime(const std::string& path);
    // Leaves the last-write time as it is. False when the file system refuses (a read-only
    // folder, for example).
    static bool SetLastAccessTime(const std::string& path, TimePoint time);
};

}  // namespace kestrune::caching
