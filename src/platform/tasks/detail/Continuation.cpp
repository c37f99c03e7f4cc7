/*
 * Holds what should happen when a task settles, either a coroutine frame or a callback, and sees
 * that it is run or let go at most once. Run, Release and the moves all empty the members they
 * take from, so a frame has a single holder and a re-entrant call finds nothing left to do.
 */
#include "platform/tasks/detail/Continuation.h"

#include "platform/engine/core/Log.h"

#include <utility>

namespace tasks::detail {

Continuation::Continuation(std::function<void()> callback) : callback_(std::move(callback)) {}

Continuation::Continuation(std::coroutine_handle<> frame, bool ownsFrame)
    : frame_(frame), ownsFrame_(ownsFrame) {}

Continuation::Continuation(Continuation&& other) noexcept
    : frame_(std::exchange(other.frame_, {})),
      ownsFrame_(std::exchange(other.ownsFrame_, false)),
      callback_(std::move(other.callback_)) {
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    other.callback_ = nullptr;
}

Continuation& Continuation::operator=(Continuation&& other) noexcept {
    if (this == &other) return *this;
    // Without this, an owned frame still waiting here would leak when overwritten.
    Release();
    frame_ = std::exchange(other.frame_, {});
    ownsFrame_ = std::exchange(other.ownsFrame_, false);
    callback_ = std::move(other.callback_);
    other.callback_ = nullptr;
    return *this;
}

Continuation::~Continuation() { Release(); }

void Continuation::Release() {
    // Take the frame out first: destroying it may drop further continuations, even this one.
    auto frame = std::exchange(frame_, {});
    const bool owned = std::exchange(ownsFrame_, false);
    callback_ = nullptr;
    if (frame && owned) frame.destroy();
}

void Continuation::Run() {
    auto frame = std::exchange(frame_, {});
    // Ownership ends before the resume: the destructor must not destroy a frame that has been
    // running since.
    ownsFrame_ = false;
    auto callback = std::exchange(callback_, nullptr);
    try {
        if (frame) {
            frame.resume();
        } else if (callback) {
            callback();
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "tasks continuation");
    }
}

}  // namespace tasks::detail
