#pragma once

#include <coroutine>
#include <functional>

namespace tasks::detail {

// What runs when a task settles: a suspended coroutine to resume, or a callback. A frame of our
// own task coroutines is owned here while it waits: if the continuation is dropped without
// running (the awaited task can no longer finish), the frame is destroyed instead of leaked.
// Frames of other coroutine types belong to their own handles and are only ever resumed.
class Continuation {
public:
    explicit Continuation(std::function<void()> callback);
    Continuation(std::coroutine_handle<> frame, bool ownsFrame);
    Continuation(Continuation&& other) noexcept;
    Continuation& operator=(Continuation&& other) noexcept;
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;
    ~Continuation();

    // Runs once; a second call does nothing. A throwing callback is logged, never propagated,
    // so that one bad continuation cannot stop the others of the same task.
    void Run();

private:
    void Release();

    std::coroutine_handle<> frame_;
    bool ownsFrame_ = false;
    std::function<void()> callback_;
};

}  // namespace tasks::detail
