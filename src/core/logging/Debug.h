#pragma once

#include <exception>
#include <optional>
#include <string_view>

namespace engine {
class Object;
}

namespace vornhald::debugging {

// The facade through which own code writes to the engine log. Lines carry the seconds since
// start, "[3.46s] message", or with a tag, "[3.46s] [Network] message".
//
// Informational lines, warnings, highlighted lines and breaks exist only in builds that define
// VH_LOG_ENABLE: write them through the VH_LOG, VH_LOG_WARNING, VH_LOG_GLT and VH_BREAK macros
// below, which in a build without the switch drop the call together with the evaluation of its
// arguments (the arguments are still type-checked). Errors and exceptions are always written.
class Debug {
public:
    static constexpr const char* LOG_SYMBOL = "VH_LOG_ENABLE";
    static constexpr const char* GLT_COLOR = "#006666";

    // A development build of the client.
    static bool isDebugBuild();

    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

    // The exception goes to the engine log as it is, without the time prefix.
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const engine::Object* context);
    static void LogException(std::exception_ptr exception);

    // A highlighted line in the engine console's markup, without the time prefix: a missing
    // colour leaves the colour tags out, extra text follows between two dashed lines.
    static void LogGlt(std::string_view message,
                       std::optional<std::string_view> textColorCode = GLT_COLOR, bool bold = true,
                       std::optional<std::string_view> extraText = std::nullopt);

    // Pauses play where the engine can (its editor); nothing on the desktop.
    static void Break();
};

}  // namespace vornhald::debugging

#ifdef VH_LOG_ENABLE
#define VH_LOG(...) ::vornhald::debugging::Debug::Log(__VA_ARGS__)
#define VH_LOG_WARNING(...) ::vornhald::debugging::Debug::LogWarning(__VA_ARGS__)
#define VH_LOG_GLT(...) ::vornhald::debugging::Debug::LogGlt(__VA_ARGS__)
#define VH_BREAK() ::vornhald::debugging::Debug::Break()
#else
#define VH_LOG(...) ((void)sizeof((::vornhald::debugging::Debug::Log(__VA_ARGS__), 0)))
#define VH_LOG_WARNING(...) \
    ((void)sizeof((::vornhald::debugging::Debug::LogWarning(__VA_ARGS__), 0)))
#define VH_LOG_GLT(...) ((void)sizeof((::vornhald::debugging::Debug::LogGlt(__VA_ARGS__), 0)))
#define VH_BREAK() ((void)0)
#endif
