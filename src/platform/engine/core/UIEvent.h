#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The callback list of a UI control (a button's click, a slider's value change). Listeners run
// in the order they were added; one removed while an Invoke runs is not called any more, one
// added during an Invoke first runs on the next Invoke. An exception from a listener leaves
// Invoke (the engine's own dispatch guards it), as the remaining listeners would otherwise see
// a half-done change.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    UIEvent() = default;
    // A copy has no listeners: listeners belong to the control they were added to.
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    // The handle may be ignored; it only serves RemoveListener.
    Handle AddListener(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{nextHandle_++, std::move(listener), false});
        slots_.push_back(slot);
        return slot->handle;
    }
    void RemoveListener(Handle handle) {
        const auto at = std::find_if(slots_.begin(), slots_.end(),
                                     [handle](const auto& slot) { return slot->handle == handle; });
        if (at == slots_.end()) return;
        (*at)->removed = true;
        slots_.erase(at);
    }
    void RemoveAllListeners() {
        for (const auto& slot : slots_) slot->removed = true;
        slots_.clear();
    }
    int GetListenerCount() const { return static_cast<int>(slots_.size()); }

    void Invoke(Args... args) {
        // A snapshot, so that listeners may add, remove or destroy the owner while it runs.
        const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->removed || !slot->listener) continue;
            slot->listener(args...);
        }
    }

private:
    struct Slot {
        Handle handle;
        Listener listener;
        bool removed;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
