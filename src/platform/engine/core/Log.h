#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine log. Everything the game logs ends here; listeners (the in-memory logs, the
// remote error log) hear every line on the main thread.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

class Log {
public:
    using Listener =
        std::function<void(const std::string& text, const std::string& stack, LogType type)>;
    using Handle = std::uint64_t;

    static void Write(LogType type, std::string_view text, std::string_view stack = {});
    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    // An exception caught by the engine around a callback: logged with its type and message.
    static void Exception(const std::exception& error, std::string_view where = {});
    static void Exception(std::exception_ptr error, std::string_view where = {});

    static Handle AddListener(Listener listener);
    static void RemoveListener(Handle handle);

    // The default sink writes every line to standard error; tests usually turn it off.
    static void SetDefaultSinkEnabled(bool enabled);

    // The thread that counts as the main thread; lines written on any other thread reach the
    // listeners at the next DispatchPending on the main thread (the engine calls it every frame).
    static void BindMainThread();
    static void DispatchPending();

    // Drops listeners and pending lines; the engine calls it when it shuts down.
    static void Reset();
};

}  // namespace engine
