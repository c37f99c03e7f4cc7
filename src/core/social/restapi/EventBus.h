#pragma once

#include "core/social/restapi/RequestInfo.h"

#include <deque>
#include <memory>
#include <string>

namespace vornhald::social::restapi {

// The process-wide queue of page requests: one runs at a time, in order of arrival, and the
// next is sent only when the page has answered the one before.
class EventBus {
    struct Token {
        explicit Token() = default;
    };

public:
    // Only Instance makes one.
    explicit EventBus(Token) {}

    // Made on first use; Dispose drops it, so a later use makes a fresh one.
    static EventBus& Instance();

    void Add(std::shared_ptr<Request> request);
    // The answer for the running request. The head of the queue leaves it in any case; an answer
    // for another request fails with "Callback got not for executing request. Key: " and the
    // head's key.
    void CheckListener(const std::string& requestKey, const std::string& result);
    // Disposes every queued request, empties the queue and drops the instance; a reference to it
    // is dangling afterwards.
    void Dispose();

private:
    void TryStartNext();

    std::deque<RequestInfo> _requests;
    // Tells a running answer whether the bus survived it.
    std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
};

}  // namespace vornhald::social::restapi
