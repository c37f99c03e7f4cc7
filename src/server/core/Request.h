#pragma once

#include "server/core/RequestBase.h"
#include "server/core/RequestController.h"

#include <functional>
#include <memory>
#include <string>

namespace vornhald::server {

// One call of a server method whose answer is a T. Request classes derive from it, add their
// arguments and form fields, and offer a static Send that makes the request (with
// std::make_shared) and calls PerformSend.
template <class T>
class Request : public RequestBase {
public:
    using ResponseType = T;

    // From a counter of its own per answer type, starting at 1.
    int Id() const { return _id; }

protected:
    Request(std::string method, bool includeLogDetails, bool needLog)
        : RequestBase(std::move(method), includeLogDetails, needLog), _id(_lastId++) {}

    // Hands the request to the controller and returns its process; null when no controller
    // exists.
    std::shared_ptr<RequestSendProcess<T>> PerformSend(
        std::function<void(const std::string&)> onServerError, int requestTimeout,
        bool isHighPriority) {
        RequestController* controller = RequestController::Instance();
        if (controller == nullptr) return nullptr;
        auto self = std::static_pointer_cast<Request<T>>(shared_from_this());
        return controller->Send(std::move(self), std::move(onServerError), requestTimeout,
                                isHighPriority);
    }

private:
    static inline int _lastId = 1;
    int _id;
};

}  // namespace vornhald::server
