/*
 * Reads and sets file dates through POSIX calls, converting between timespec and system-clock
 * instants. Both readers go through Stat, which separates an absent file from a real failure.
 */
#include "content/cache/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace kestrune::caching {
namespace {

FileTimes::TimePoint ToTimePoint(const timespec& time) {
    const auto sinceEpoch =
        std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    // The cast drops whatever is finer than the clock's own tick.
    return FileTimes::TimePoint(
        std::chrono::duration_cast<FileTimes::TimePoint::duration>(sinceEpoch));
}

timespec ToTimespec(FileTimes::TimePoint time) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
    // Floor division, so that instants before 1970 keep a nanosecond part in 0..999999999.
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    timespec out{};
    out.tv_sec = static_cast<time_t>(seconds.count());
    // Half a second before 1970 is -500000000 ns: the floor gives -1 s, and the remainder is
    // 500000000 ns.
    out.tv_nsec = static_cast<long>((sinceEpoch - seconds).count());
    return out;
}

std::optional<struct stat> Stat(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return info;
    // Saved at once, because building the message below could change errno.
    const int code = errno;
    // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either.
    if (code == ENOENT || code == ENOTDIR) return std::nullopt;
    throw std::system_error(code, std::generic_category(), "cannot read the dates of " + path);
}

}  // namespace

std::optional<FileTimes::TimePoint> FileTimes::LastWriteTime(const std::string& path) {
    const auto info = Stat(path);
    if (!info) return std::nullopt;
    return ToTimePoint(info->st_mtim);
}

std::optional<FileTimes::TimePoint> FileTimes::LastAccessTime(const std::string& path) {
    const auto info = Stat(path);
    if (!info) return std::nullopt;
    return ToTimePoint(info->st_atim);
}

bool FileTimes::SetLastAccessTime(const std::string& path, TimePoint time) {
    // The order is fixed: access time first, then write time, which UTIME_OMIT leaves unchanged.
    const timespec times[2] = {ToTimespec(time), {0, UTIME_OMIT}};
    // AT_FDCWD resolves a relative path against the working directory, as stat does.
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace kestrune::caching
