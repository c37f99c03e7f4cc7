#include "core/social/restapi/EventBus.h"

#include "core/social/restapi/Request.h"

#include <stdexcept>
#include <utility>

namespace vornhald::social::restapi {
namespace {

std::unique_ptr<EventBus>& Slot() {
    static std::unique_ptr<EventBus> s_instance;
    return s_instance;
}

}  // namespace

EventBus& EventBus::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<EventBus>(Token{});
    return *slot;
}

void EventBus::Add(std::shared_ptr<Request> request) {
    if (!request) throw std::invalid_argument("EventBus cannot queue a null request");
    _requests.push_back({RequestState::NotStarted, std::move(request)});
    TryStartNext();
}

void EventBus::CheckListener(const std::string& requestKey, const std::string& result) {
    if (_requests.empty()) {
        throw std::runtime_error("Callback got without executing request. Key: " + requestKey);
    }
    RequestInfo head = std::move(_requests.front());
    _requests.pop_front();
    if (head.Request->Key() != requestKey) {
        throw std::runtime_error("Callback got not for executing request. Key: " +
                                 head.Request->Key());
    }
    head.State = RequestState::Finished;
    const std::weak_ptr<int> alive = _lifeToken;
    head.Request->CheckListener(result);
    // The answer may have disposed the bus.
    if (alive.expired()) return;
    TryStartNext();
}

void EventBus::Dispose() {
    // Taken out first: a request's disposal may reach the bus again.
    auto requests = std::exchange(_requests, {});
    for (auto& info : requests) info.Request->Dispose();
    // Last: this destroys the bus.
    if (Slot().get() == this) Slot().reset();
}

void EventBus::TryStartNext() {
    if (_requests.empty()) return;
    RequestInfo& head = _requests.front();
    switch (head.State) {
        case RequestState::Running: return;
        case RequestState::NotStarted:
            head.State = RequestState::Running;
            head.Request->PerformSend();
            return;
        default: throw std::runtime_error("Unexpected request state");
    }
}

}  // namespace vornhald::social::restapi
