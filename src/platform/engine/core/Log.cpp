/*
 * Routes log lines to standard error and to the registered listeners. A line written on the main
 * thread is delivered inside the Write call; one from another thread waits in the shared LogState
 * until the main thread calls DispatchPending. The mutex guards the listener map, the queue and
 * the main thread's id, and Deliver releases it before calling a listener.
 */
#include "platform/engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct Line {
    std::string text;
    std::string stack;
    LogType type;
};

struct LogState {
    std::recursive_mutex mutex;
    std::map<Log::Handle, Log::Listener> listeners;
    // Handles only grow and the map is ordered by them, so listeners are called in the order they
    // were added.
    Log::Handle nextHandle = 1;
    std::vector<Line> pending;
    // Until BindMainThread runs, this is whichever thread called State() first.
    std::thread::id mainThread = std::this_thread::get_id();
    bool defaultSink = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void Deliver(const Line& line) {
    auto& state = State();
    if (state.defaultSink) {
        std::fprintf(stderr, "[%s] %s\n", ToString(line.type), line.text.c_str());
        if (!line.stack.empty()) std::fprintf(stderr, "%s\n", line.stack.c_str());
    }
    // A copy, so that a listener may add or remove listeners while it runs.
    std::vector<Log::Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        for (const auto& [handle, listener] : state.listeners) listeners.push_back(listener);
    }
    // Runs over the copy: a listener removed by an earlier one still gets this line, and one added
    // meanwhile does not.
    for (const auto& listener : listeners) {
        try {
            listener(line.text, line.stack, line.type);
        } catch (const std::exception& error) {
            // A failing listener must not silence the others, nor log recursively into itself.
            std::fprintf(stderr, "[Exception] log listener failed: %s\n", error.what());
        }
    }
}

// Through the reference, typeid yields the class actually thrown, not std::exception; how its name
// reads depends on the compiler.
std::string Describe(const std::exception& error) {
    return std::string(typeid(error).name()) + ": " + error.what();
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
    auto& state = State();
    Line line{std::string(text), std::string(stack), type};
    {
        std::lock_guard lock(state.mutex);
        if (std::this_thread::get_id() != state.mainThread) {
            state.pending.push_back(std::move(line));
            return;
        }
    }
    Deliver(line);
}

void Log::Exception(const std::exception& error, std::string_view where) {
    std::string text = Describe(error);
    Write(LogType::Exception, text, where);
}

// Rethrows to get at the exception's type, so `error` must not be null. Anything not derived from
// std::exception is logged without details.
void Log::Exception(std::exception_ptr error, std::string_view where) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        Exception(caught, where);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", where);
    }
}

Log::Handle Log::AddListener(Listener listener) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const Handle handle = state.nextHandle++;
    state.listeners.emplace(handle, std::move(listener));
    return handle;
}

void Log::RemoveListener(Handle handle) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(handle);
}

void Log::SetDefaultSinkEnabled(bool enabled) { State().defaultSink = enabled; }

void Log::BindMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

void Log::DispatchPending() {
    auto& state = State();
    std::vector<Line> lines;
    {
        std::lock_guard lock(state.mutex);
        if (std::this_thread::get_id() != state.mainThread) return;
        // Taking the whole queue lets delivery run unlocked; lines queued by other threads
        // meanwhile wait for the next call.
        lines.swap(state.pending);
    }
    for (const auto& line : lines) Deliver(line);
}

// Leaves nextHandle as it is, so a handle from before the reset can't remove a listener added
// after it.
void Log::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.clear();
    state.pending.clear();
    state.defaultSink = true;
}

}  // namespace engine
