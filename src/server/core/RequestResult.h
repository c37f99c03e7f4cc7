#pragma once

#include "server/core/RequestError.h"
#include "server/core/Response.h"

#include <optional>
#include <utility>

namespace vornhald::server {

// The outcome of one request: the answer with the server's system block, or the error with an
// all-default system block.
template <class T>
struct RequestResult {
    static RequestResult FromResponse(Response::ResponseData<T> envelope) {
        RequestResult result;
        result.data = std::move(envelope.response);
        result.system = std::move(envelope.system);
        result.isSuccess = true;
        return result;
    }

    static RequestResult FromError(RequestError error) {
        RequestResult result;
        result.error = std::move(error);
        return result;
    }

    // None on failure.
    std::optional<T> data;
    // None on success.
    std::optional<RequestError> error;
    Response::SystemData system;
    bool isSuccess = false;
};

}  // namespace vornhald::server
