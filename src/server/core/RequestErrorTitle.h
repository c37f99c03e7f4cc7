/*
 * Fixed titles that RequestSendCore puts into the error records it builds, one for each of its
 * five kinds of failure.
 */
#pragma once

namespace vornhald::server {

class RequestErrorTitle {
public:
    static constexpr const char* TIME_OUT_ERROR_TITLE = "Request timeout";
    static constexpr const char* PARSE_ERROR_TITLE = "Parse response error";
    static constexpr const char* HTTP_ERROR_TITLE = "HTTP error";
    static constexpr const char* NETWORK_ERROR_TITLE = "Network error";
    static constexpr const char* SERVER_ERROR_TITLE = "Server error";
};

}  // namespace vornhald::server
