/*
 * Reports a sent request's progress through a weak reference, so holding the operation does not
 * keep the request alive.
 */
#include "platform/engine/web/WebRequestAsyncOperation.h"

#include "platform/engine/web/WebRequest.h"

namespace engine {

WebRequestAsyncOperation::WebRequestAsyncOperation(std::weak_ptr<WebRequest> request)
    : request_(std::move(request)) {}

float WebRequestAsyncOperation::progress() const {
    // Tested first, so a completed operation reads 1 even after its request is gone.
    if (isDone()) return 1.0f;
    const auto request = request_.lock();
    return request ? request->downloadProgress() : 0.0f;
}

}  // namespace engine
