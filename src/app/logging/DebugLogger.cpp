/*
 * Gathers the state of the running game into a GameLogForm: message, stack, uptime, memory,
 * connection and the last request. ForceSendLogForm builds such a form without an error and sends
 * it through the request client.
 */
#include "app/logging/DebugLogger.h"

#include "app/logging/IGameRequestSource.h"
#include "core/device/OperatingSystem.h"
#include "core/utils/InternetChecker.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/core/Time.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace kestrune::debugging {
namespace {

using vornhald::device::OperatingSystem;

// Whole seconds since start, in milliseconds.
std::uint32_t ElapsedMilliseconds() {
    // Rounded down before scaling, so 12.9 seconds gives 12000. The cap matters because converting
    // a double beyond the 32-bit range is undefined; it is reached after about 49.7 days.
    const double seconds = std::floor(engine::Time::realtimeSinceStartup());
    if (seconds <= 0.0) return 0;
    const double milliseconds = seconds * 1000.0;
    constexpr double kMax = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::min(milliseconds, kMax));
}

// Large values saturate instead of wrapping: 5 GiB is reported as 4294967295, not as 1 GiB.
std::uint32_t ClampToUint32(std::uint64_t value) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

void DebugLogger::ForceSendLogForm() {
    auto* logger = Instance();
    // Without a logger or a request client the call does nothing.
    if (logger == nullptr || !logger->RequestClient()) return;
    const GameLogForm record = logger->PerformAddErrorMessage("", "", "log");
    logger->RequestClient()->Send(logger->ElasticSearchDb(), "log", record.ToJson(), nullptr,
                                  nullptr);
}

std::string DebugLogger::CurrentVersion() const { return OperatingSystem::GameVersion(); }

GameLogForm DebugLogger::PerformAddErrorMessage(const std::string& logString,
                                                const std::string& stackTrace,
                                                const std::string& type) const {
    GameLogForm form;
    form.errorMessage = StripTimePrefix(logString);
    form.stackTrace = stackTrace;
    form.type = type;
    form.elapsedTime = ElapsedMilliseconds();
    form.debugLog = DebugMessagesBuiltString();
    form.platform = OperatingSystem::ExternalPlatformName();
    form.isOnline = vornhald::utils::InternetChecker::IsConnectionAvailable();
    form.used_memory = ClampToUint32(UsedMemory());
    form.clientStamp = vornhald::utils::TimeUtil::GetTimestamp();
    // With no client the five request fields keep the form's defaults. The info is fetched once,
    // so all five come from the same call.
    if (const auto& client = RequestClient()) {
        const auto last = client->LastSendRequestInfo();
        form.web = last.web;
        form.pid = last.pid;
        form.method = last.method;
        form.duration = last.duration;
        form.generation = last.generation;
    }
    return form;
}

DebugLogger::OnServerErrorAction DebugLogger::OnServerError() const {
    // Captures a copy of the source, not the logger, so a source assigned later is not seen by
    // callbacks already handed out.
    return [source = _gameRequestSource](const std::string& errorCode) {
        if (source) source->GetOnServerErrorAction(errorCode);
    };
}

std::uint64_t DebugLogger::UsedMemory() const {
    // The engine keeps no memory statistics here: the process's resident set stands for them.
    std::ifstream statm("/proc/self/statm");
    // The first two numbers in statm are the total and resident sizes in pages: 25000 resident
    // pages of 4096 bytes give 102400000. An unreadable file gives 0.
    std::uint64_t sizePages = 0;
    std::uint64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? residentPages * static_cast<std::uint64_t>(pageSize) : 0;
}

// Removes one leading bracketed part and at most one blank after it: "[12:00] text" becomes
// "text". The content of the brackets is not examined. If nothing would remain, as with "[12:00]"
// or "[12:00] ", the text is returned whole so that the message does not vanish.
std::string DebugLogger::StripTimePrefix(const std::string& text) {
    if (text.empty() || text.front() != '[') return text;
    const auto close = text.find(']', 1);
    if (close == std::string::npos || close + 1 >= text.size()) return text;
    auto start = close + 1;
    if (text[start] == ' ') {
        if (start + 1 >= text.size()) return text;
        ++start;
    }
    return text.substr(start);
}

}  // namespace kestrune::debugging
