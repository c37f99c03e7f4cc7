/*
 * Formats messages and hands them to the engine log. Plain lines, warnings and errors pass through
 * Write, which has Prefixed put the time in front, whereas LogGlt and LogException call the engine
 * log directly. VH_LOG_ENABLE selects between the real informational operations and empty ones,
 * independently of NDEBUG, which alone decides isDebugBuild.
 */
#include "core/logging/Debug.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Time.h"

#include <fmt/format.h>

#include <string>

namespace vornhald::debugging {
namespace {

std::string Prefixed(std::string_view tag, std::string_view message) {
    const auto seconds = static_cast<float>(engine::Time::realtimeSinceStartup());
    // A separate format for the empty tag avoids a double space. The tag is inserted as given, so
    // a caller who wants "[Network]" passes the brackets too.
    if (tag.empty()) return fmt::format("[{:.2f}s] {}", seconds, message);
    return fmt::format("[{:.2f}s] {} {}", seconds, tag, message);
}

void Write(engine::LogType type, std::string_view tag, std::string_view message) {
    engine::Log::Write(type, Prefixed(tag, message));
}

}  // namespace

bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

// Without the switch the informational operations stay callable but write nothing, so that a
// direct call cannot bring them back into such a build.
#ifdef VH_LOG_ENABLE
void Debug::Log(std::string_view message) { Write(engine::LogType::Log, {}, message); }
void Debug::Log(std::string_view tag, std::string_view message) {
    Write(engine::LogType::Log, tag, message);
}
void Debug::LogWarning(std::string_view message) { Write(engine::LogType::Warning, {}, message); }
void Debug::LogWarning(std::string_view tag, std::string_view message) {
    Write(engine::LogType::Warning, tag, message);
}
void Debug::LogGlt(std::string_view message, std::optional<std::string_view> textColorCode,
                   bool bold, std::optional<std::string_view> extraText) {
    const std::string open = textColorCode ? fmt::format("<color={}>", *textColorCode) : "";
    const std::string close = textColorCode ? "</color>" : "";
    const char* dashes = "- - - - - - - - - -";
    // The extra block opens and closes its own colour tags because the main line has already
    // closed its pair; it is never bold.
    const std::string extra =
        extraText ? fmt::format("\n{0}{1}\n{2}\n{1}{3}", open, dashes, *extraText, close) : "";
    // The numbered arguments nest bold inside colour: "hi" with the defaults gives
    // "<color=#006666><b>#GLT > hi</b></color>". The message is an argument, not part of the
    // format string, so braces in it are printed as they are.
    engine::Log::Info(fmt::format("{4}{2}{0}{1}{3}{5}{6}", "#GLT > ", message, bold ? "<b>" : "",
                                  bold ? "</b>" : "", open, close, extra));
}
#else
void Debug::Log(std::string_view) {}
void Debug::Log(std::string_view, std::string_view) {}
void Debug::LogWarning(std::string_view) {}
void Debug::LogWarning(std::string_view, std::string_view) {}
void Debug::LogGlt(std::string_view, std::optional<std::string_view>, bool,
                   std::optional<std::string_view>) {}
#endif

void Debug::LogError(std::string_view message) { Write(engine::LogType::Error, {}, message); }
void Debug::LogError(std::string_view tag, std::string_view message) {
    Write(engine::LogType::Error, tag, message);
}

void Debug::LogException(const std::exception& exception) { engine::Log::Exception(exception); }

void Debug::LogException(const std::exception& exception, const engine::Object* context) {
    // Only the context's name reaches the log, and a null context gives an empty name.
    engine::Log::Exception(exception, context ? std::string_view(context->name()) : "");
}

void Debug::LogException(std::exception_ptr exception) { engine::Log::Exception(exception); }

void Debug::Break() {}

}  // namespace vornhald::debugging
