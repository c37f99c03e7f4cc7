#include "core/social/restapi/Request.h"

#include "core/social/restapi/ResponseHandler.h"

#include <stdexcept>
#include <utility>

namespace vornhald::social::restapi {

Request::Request(std::shared_ptr<restapi::ResponseHandler> responseHandler)
    : _responseHandler(std::move(responseHandler)) {
    if (!_responseHandler) throw std::invalid_argument("Request needs a response handler");
}

void Request::Send() { PerformSend(); }

void Request::CheckListener(const std::string& result) {
    if (_disposed) return;
    _responseHandler->Parse(result);
    PerformCheckListener();
}

void Request::Dispose() {
    if (_disposed) return;
    PerformDispose();
    _disposed = true;
}

}  // namespace vornhald::social::restapi
