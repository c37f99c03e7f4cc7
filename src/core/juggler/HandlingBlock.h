#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vornhald {

// A registry of handlers that may change while it dispatches. Handlers are called in
// registration order; the same handler may stand in it more than once. The block holds plain
// pointers: registering does not transfer ownership, and a handler unregisters itself before
// it goes away.
//
// The handlers stand in one dense array that a dispatch walks by index. A removal leaves a hole
// (a null entry) that is closed when no dispatch runs, at the start and the end of a dispatch,
// so that a handler may remove itself or any other handler while the block dispatches. During a
// dispatch the block remembers the entry it will call next; handlers registered meanwhile wait
// in a pending list and join at the start of the next dispatch. A dispatch allocates nothing
// once the arrays have grown to their size.
template <class THandler>
class HandlingBlock {
public:
    HandlingBlock() = default;
    HandlingBlock(const HandlingBlock&) = delete;
    HandlingBlock& operator=(const HandlingBlock&) = delete;

    // Goes to the pending list while a dispatch is under way (or earlier registrations are
    // still pending), so that a handler never overtakes one that is still waiting.
    void AddHandler(THandler* handler) {
        if (!HasNextForDispatch() && _pendingHandlers.empty()) {
            handlers.push_back(handler);
            return;
        }
        _pendingHandlers.push_back(handler);
    }

    // Takes away one registration: the one due next in a dispatch, else the first one, else a
    // pending one. An unknown handler changes nothing.
    void RemoveHandler(THandler* handler) {
        if (HasNextForDispatch() && handlers[nextForDispatch] == handler) {
            MarkRemoved(nextForDispatch);
            nextForDispatch = NextLive(nextForDispatch + 1);
            return;
        }
        const auto entry = std::find(handlers.begin(), handlers.end(), handler);
        if (entry != handlers.end()) {
            MarkRemoved(static_cast<std::size_t>(entry - handlers.begin()));
            return;
        }
        const auto pending = std::find(_pendingHandlers.begin(), _pendingHandlers.end(), handler);
        if (pending != _pendingHandlers.end()) _pendingHandlers.erase(pending);
    }

    void ConcatPendingHandlers() {
        if (_pendingHandlers.empty()) return;
        handlers.insert(handlers.end(), _pendingHandlers.begin(), _pendingHandlers.end());
        _pendingHandlers.clear();
    }

    bool HasHandlers() const { return handlers.size() > holes; }

    // Calls `call(handler)` for every handler. The next entry is read again after each call,
    // so removals made by the call are honoured. An exception leaves at once and keeps the next
    // entry set, so that registrations made before the next dispatch wait in the pending list;
    // the next dispatch starts again from the first handler.
    template <class Call>
    void Dispatch(Call&& call) {
        ConcatPendingHandlers();
        if (dispatchDepth == 0) {
            nextForDispatch = kNone;
            CloseHoles();
        }
        ++dispatchDepth;
        DepthScope scope{dispatchDepth};
        // Entries appended during the dispatch (by a registration while the last handler runs)
        // wait for the next one.
        dispatchEnd = handlers.size();
        std::size_t index = NextLive(0);
        while (index != kNone) {
            nextForDispatch = NextLive(index + 1);
            call(*handlers[index]);
            index = nextForDispatch;
        }
        if (dispatchDepth == 1) CloseHoles();
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct DepthScope {
        int& depth;
        ~DepthScope() { --depth; }
    };

    // "None": the last entry is being dispatched, or no dispatch runs.
    bool HasNextForDispatch() const { return nextForDispatch != kNone; }

    // The first entry at or after `index` that still holds a handler, within the dispatch.
    std::size_t NextLive(std::size_t index) const {
        while (index < dispatchEnd) {
            if (handlers[index] != nullptr) return index;
            ++index;
        }
        return kNone;
    }

    void MarkRemoved(std::size_t index) {
        handlers[index] = nullptr;
        ++holes;
    }

    void CloseHoles() {
        if (holes == 0) return;
        std::erase(handlers, nullptr);
        holes = 0;
    }

    std::vector<THandler*> handlers;
    std::vector<THandler*> _pendingHandlers;
    std::size_t holes = 0;
    std::size_t nextForDispatch = kNone;
    std::size_t dispatchEnd = 0;
    int dispatchDepth = 0;
};

}  // namespace vornhald
