/*
 * Separates the client's own findings from server answers in a RequestError.
 */
#pragma once

namespace vornhald::server {

class RequestErrorType {
public:
    static constexpr const char* CLIENT = "client";
    static constexpr const char* SERVER = "server";
};

}  // namespace vornhald::server
