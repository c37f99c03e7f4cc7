#pragma once

#include <algorithm>
#include <list>
#include <vector>

namespace vornhald {

// A registry of handlers that may change while it dispatches. Handlers are called in
// registration order; the same handler may stand in it more than once. The block holds plain
// pointers: registering does not transfer ownership, and a handler unregisters itself before
// it goes away.
//
// During a dispatch the block remembers the node it will call next, so that a handler may
// remove itself or any other handler; handlers registered meanwhile wait in a pending list and
// join at the start of the next dispatch. A dispatch walks the list in place and allocates
// nothing.
template <class THandler>
class HandlingBlock {
public:
    HandlingBlock() = default;
    // The remembered node points into this block's own list.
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

    // Takes away one registration; an unknown handler changes nothing.
    void RemoveHandler(THandler* handler) {
        if (HasNextForDispatch() && *nextHandlerNodeForDispatch == handler) {
            nextHandlerNodeForDispatch = handlers.erase(nextHandlerNodeForDispatch);
            return;
        }
        const auto node = std::find(handlers.begin(), handlers.end(), handler);
        if (node != handlers.end()) {
            handlers.erase(node);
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

    bool HasHandlers() const { return !handlers.empty(); }

    // Calls `call(handler)` for every handler. The next node is read again after each call,
    // so removals made by the call are honoured. An exception leaves at once and keeps the next
    // node set, so that registrations made before the next dispatch wait in the pending list;
    // the next dispatch starts again from the first handler.
    template <class Call>
    void Dispatch(Call&& call) {
        ConcatPendingHandlers();
        auto node = handlers.begin();
        while (node != handlers.end()) {
            nextHandlerNodeForDispatch = std::next(node);
            call(**node);
            node = nextHandlerNodeForDispatch;
        }
    }

private:
    // "None" is the end of the list: the last node is being dispatched, or no dispatch runs.
    bool HasNextForDispatch() const { return nextHandlerNodeForDispatch != handlers.end(); }

    std::list<THandler*> handlers;
    std::vector<THandler*> _pendingHandlers;
    typename std::list<THandler*>::iterator nextHandlerNodeForDispatch = handlers.end();
};

}  // namespace vornhald
