/*
 * Appends JSON entries to a log file; the constructor creates and opens it or throws, and Write
 * may then be called from several threads.
 */
#include "RequestLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace kestrune::devserver {

RequestLog::RequestLog(const std::filesystem::path& file) {
    // Made owner-only before the stream opens it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot open the request log " + file.string());
    ::close(fd);
    _out.open(file, std::ios::app | std::ios::binary);
    if (!_out) throw std::runtime_error("cannot open the request log " + file.string());
}

// The lock keeps entries from mixing, and the flush hands over each line before the next.
void RequestLog::Write(const json::Value& entry) {
    std::lock_guard lock(_mutex);
    _out << json::Dump(entry) << '\n';
    _out.flush();
}

}  // namespace kestrune::devserver
