#include "server/core/Response.h"

namespace vornhald::server {

bool Response::ErrorData::IsPresent() const {
    return code != 0 || type || message || meta || stack;
}

bool Response::RedirectData::IsPresent() const { return project || host || pid; }

bool Response::SystemData::IsPresent() const {
    return host || pid != 0 || time != 0 || generation != 0.0f || origin;
}

}  // namespace vornhald::server
