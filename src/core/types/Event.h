#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace vornhald {

// What Event::Subscribe hands back: disposing it (or destroying it) removes that one
// registration. Move-only, so that exactly one owner decides when the handler goes away.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        auto unsubscribe = std::exchange(unsubscribe_, {});
        if (unsubscribe) unsubscribe();
    }
    bool IsActive() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A multicast notification. Handlers run in the order they subscribed. Raising works on a
// snapshot: a handler added during a raise first hears the next one, and a handler removed
// during a raise (by itself or by another handler) is not called any more. Subscribing and
// unsubscribing may happen on any thread; raising belongs to the thread that owns the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Handlers still waiting in a raise that destroyed the event are not called.
    ~Event() { Clear(); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!handler) return {};
        auto entry = std::make_shared<Entry>(std::move(handler));
        {
            std::lock_guard lock(state_->mutex);
            state_->entries.push_back(entry);
        }
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto state = weakState.lock();
            auto target = weakEntry.lock();
            if (!state || !target) return;
            std::lock_guard lock(state->mutex);
            Remove(*state, target);
        });
    }

    void Raise(Args... args) const {
        // The snapshot keeps the handlers alive even if one of them destroys this event.
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            snapshot = state_->entries;
        }
        for (const auto& entry : snapshot) {
            if (!entry->active) continue;
            entry->handler(args...);
        }
    }

    bool HasSubscribers() const {
        std::lock_guard lock(state_->mutex);
        return !state_->entries.empty();
    }

    // Drops every handler; their subscriptions become inert.
    void Clear() {
        std::lock_guard lock(state_->mutex);
        for (auto& entry : state_->entries) entry->active = false;
        state_->entries.clear();
    }

private:
    struct Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        std::atomic<bool> active{true};
    };
    struct State {
        mutable std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    static void Remove(State& state, const std::shared_ptr<Entry>& target) {
        target->active = false;
        std::erase(state.entries, target);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vornhald
