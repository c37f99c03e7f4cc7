#pragma once

#include <cstdint>
#include <string>

namespace vornhald::server {

// What the remote error log tells about the last request that completed, success or error.
struct SendRequestInfo {
    // The host of the answer's system block.
    std::string web;
    std::uint32_t pid = 0;
    std::string method;
    // Seconds of the last transfer.
    float duration = 0.0f;
    float generation = 0.0f;
};

}  // namespace vornhald::server
