/*
 * Keeps two process-wide text logs, one for application events and one for server requests. The
 * public writers each format a line and pass it to AppendLog, which picks the log, counts the line
 * and empties the log once its limit is reached. For requests, the URL query and the form
 * arguments have secret values replaced before the line is formatted.
 */
#include "core/logging/Syslog.h"

#include "core/logging/RequestView.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Time.h"
#include "platform/json/JsonUtility.h"

#include <fmt/format.h>

#include <algorithm>

namespace vornhald::debugging {
namespace {

struct SyslogState {
    int s_appLogsLimit = 1000;
    // Counts appended entries, so a message with line breaks inside still counts as one.
    int s_appLogsCount = 0;
    std::string s_appSb;
    // Empty until the first LogAppState, whose line therefore reads "=>Next".
    std::string s_currentAppState;
    int s_requestsLogsLimit = 1000;
    int s_requestsLogsCount = 0;
    std::string s_requestsSb;
    bool writingTruncationNote = false;
};

SyslogState& State() {
    static SyslogState state;
    return state;
}

const char* NameOf(Syslog::MessageType type) {
    switch (type) {
        case Syslog::MessageType::i: return "i";
        case Syslog::MessageType::w: return "w";
        case Syslog::MessageType::e: return "e";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new member is left out.
    return "i";
}

// The local time of day in the invariant long time format.
std::string TimeOfDay() {
    const auto local = engine::SystemClock::Local(engine::SystemClock::UtcNow());
    return fmt::format("{:02}:{:02}:{:02}", local.hour, local.minute, local.second);
}

float SecondsSinceStart() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

bool IsSecret(std::string_view name) {
    const auto& secrets = Syslog::SECRET_ARGUMENTS;
    return std::find(secrets.begin(), secrets.end(), name) != secrets.end();
}

// Fills a copy, so the caller's arguments keep their real values. Names, order and duplicates
// stay; an argument "sid" becomes {"key":"sid","value":"***"}.
std::string FormJson(const Syslog::WwwArgs& wwwArgs) {
    Syslog::WwwForm form;
    for (const auto& [key, value] : wwwArgs) {
        form.wwwArgs.push_back({key, IsSecret(key) ? Syslog::REDACTED_VALUE : value});
    }
    return json::ToJson(form);
}

}  // namespace

// Both getters return the live text, which later lines extend or clear; copy it to keep a
// snapshot.
const std::string& Syslog::AppLog() { return State().s_appSb; }
const std::string& Syslog::RequestsLog() { return State().s_requestsSb; }

void Syslog::LogInfo(std::string_view message) { AppendAppLine(MessageType::i, message); }
void Syslog::LogWarning(std::string_view message) { AppendAppLine(MessageType::w, message); }
void Syslog::LogError(std::string_view message) { AppendAppLine(MessageType::e, message); }

void Syslog::AppendAppLine(MessageType type, std::string_view message) {
    AppendLog(fmt::format("[{}] {} [{:.2f}s] {}", NameOf(type), TimeOfDay(), SecondsSinceStart(),
                          message),
              LogType::App, true);
}

void Syslog::LogAppState(std::string_view state) {
    auto& previous = State().s_currentAppState;
    // Formatted before the state is stored, because `previous` refers to the stored text; the
    // other way round the line would show the new state on both sides.
    const std::string line =
        fmt::format("[s] {} [{:.2f}s] {}=>{}", TimeOfDay(), SecondsSinceStart(), previous, state);
    previous = std::string(state);
    AppendLog(line, LogType::App, true);
}

void Syslog::LogRequest(int id, const RequestView* request, const WwwArgs* wwwArgs,
                        bool includeWWWArgs) {
    if (!request) return;
    std::string line = fmt::format("[{}] [{}] [{}] [{}]", id, TimeOfDay(), request->method,
                                   RedactUrl(request->url));
    if (wwwArgs && includeWWWArgs && !wwwArgs->empty()) {
        line += fmt::format(" [{}]", FormJson(*wwwArgs));
    }
    AppendLog(line, LogType::Request);
}

void Syslog::LogResponse(int id, const RequestView* request, bool hasWebRequestError,
                         bool includeLogDetails) {
    if (!request) return;
    std::string detail;
    if (includeLogDetails) {
        // Without downloaded text the brackets stay empty. In this mode the error flag does not
        // show in the line.
        detail = request->downloadedText.value_or("");
    } else {
        detail = hasWebRequestError ? "error" : "done";
    }
    AppendLog(fmt::format("[{}] [{}] [{}] [{}]", id, TimeOfDay(), request->method, detail),
              LogType::Request);
}

// Assigns into the same object, so references from AppLog and RequestsLog stay valid and now show
// empty text.
void Syslog::Reset() { State() = SyslogState{}; }

// Clears nothing itself: if 500 lines are counted and the limit drops to 100, the next line
// empties that log.
void Syslog::UpdateLogsLimit(int appLogsLimit, int requestsLogsLimit) {
    auto& state = State();
    if (appLogsLimit > 0) state.s_appLogsLimit = appLogsLimit;
    if (requestsLogsLimit > 0) state.s_requestsLogsLimit = requestsLogsLimit;
}

// Rebuilds the query part by part: "/log?sid=abc&index=3" becomes "/log?sid=***&index=3". A part
// without "=" is copied unchanged, and so is a URL without "?".
std::string Syslog::RedactUrl(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string redacted(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    bool first = true;
    while (true) {
        // For the last part this is npos, and substr then takes all that remains. After a trailing
        // "&" that is an empty part, so the "&" is kept.
        const auto end = rest.find('&');
        const std::string_view part = rest.substr(0, end);
        if (!first) redacted += '&';
        first = false;
        const auto equals = part.find('=');
        if (equals != std::string_view::npos && IsSecret(part.substr(0, equals))) {
            redacted += part.substr(0, equals + 1);
            redacted += REDACTED_VALUE;
        } else {
            redacted += part;
        }
        if (end == std::string_view::npos) break;
        rest = rest.substr(end + 1);
    }
    return redacted;
}

void Syslog::AppendLog(std::string_view value, LogType logType, bool logTruncatedInfo) {
    auto& state = State();
    std::string* text = nullptr;
    int* count = nullptr;
    int limit = 0;
    switch (logType) {
        case LogType::App:
            text = &state.s_appSb;
            count = &state.s_appLogsCount;
            limit = state.s_appLogsLimit;
            break;
        case LogType::Request:
            text = &state.s_requestsSb;
            count = &state.s_requestsLogsCount;
            limit = state.s_requestsLogsLimit;
            break;
        default: return;
    }
    // With an application limit of 3, two lines are stored; the third brings the count to 3,
    // empties the log, writes the note and is then stored itself, leaving two lines and a count of
    // 1.
    ++*count;
    // The truncation note is appended without a truncation of its own: with a limit of 1 it
    // would otherwise clear the log for its own note again and again.
    if (*count >= limit && !state.writingTruncationNote) {
        *count = 0;
        text->clear();
        if (logTruncatedInfo) {
            state.writingTruncationNote = true;
            // Calls back into this method and writes to the application log, so passing true for a
            // request line would put the note in the other log.
            LogInfo("log has been truncated");
            state.writingTruncationNote = false;
        }
    }
    // Comes after the clearing, so the line that reaches the limit is kept.
    text->append(value);
    text->push_back('\n');
}

}  // namespace vornhald::debugging
