#pragma once

#include "platform/json/Fields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornhald::debugging {

struct RequestView;

// Two bounded in-memory text logs that travel with every remote error record: the application
// log (screens, windows, application states) and the request log (one line per server request
// sent and per answer). Each is emptied when it reaches its line limit. Main thread only.
class Syslog {
public:
    enum class LogType : std::int32_t { App = 0, Request = 1 };
    // The member's name is what the line shows.
    enum class MessageType : std::int32_t { i = 0, w = 1, e = 2 };

    struct WwwArgument {
        std::string key;
        std::string value;
    };
    struct WwwForm {
        std::vector<WwwArgument> wwwArgs;
    };
    // Form arguments of a request, in the order they were added.
    using WwwArgs = std::vector<std::pair<std::string, std::string>>;

    // Arguments whose values never reach the request log in the clear: the session id and the
    // request signature.
    static constexpr std::array<std::string_view, 2> SECRET_ARGUMENTS = {"sid", "sig"};
    static constexpr const char* REDACTED_VALUE = "***";

    static const std::string& AppLog();
    static const std::string& RequestsLog();

    // Application-log lines "[i] 14:03:59 [3.46s] message" (w and e for the other two).
    static void LogInfo(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // "[s] 14:03:59 [3.46s] Previous=>Next"; remembers the new state.
    static void LogAppState(std::string_view state);

    // "[id] [14:03:59] [POST] [url]", with " [{"wwwArgs":[...]}]" when the form arguments are
    // asked for and there are some. Nothing without a request.
    static void LogRequest(int id, const RequestView* request, const WwwArgs* wwwArgs = nullptr,
                           bool includeWWWArgs = false);
    // "[id] [14:03:59] [POST] [detail]": the downloaded text when details are asked for, else
    // "error" or "done". Nothing without a request.
    static void LogResponse(int id, const RequestView* request, bool hasWebRequestError,
                            bool includeLogDetails);

    // A limit of 0 or less leaves that log's limit as it is.
    static void UpdateLogsLimit(int appLogsLimit, int requestsLogsLimit);
    // Forgets both logs, the app state and the limits for the whole process, as at its start.
    static void Reset();

    // The URL with the value of every secret argument of its query replaced.
    static std::string RedactUrl(std::string_view url);

private:
    static void AppendLog(std::string_view value, LogType logType, bool logTruncatedInfo = false);
    static void AppendAppLine(MessageType type, std::string_view message);
};

JSON_FIELDS(Syslog::WwwArgument, key, value)
JSON_FIELDS(Syslog::WwwForm, wwwArgs)

}  // namespace vornhald::debugging
