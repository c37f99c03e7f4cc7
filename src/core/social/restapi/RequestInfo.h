#pragma once

#include "core/social/restapi/RequestState.h"

#include <memory>

namespace vornhald::social::restapi {

class Request;

// A queued request and how far it got.
struct RequestInfo {
    RequestState State = RequestState::NotStarted;
    std::shared_ptr<restapi::Request> Request;
};

}  // namespace vornhald::social::restapi
