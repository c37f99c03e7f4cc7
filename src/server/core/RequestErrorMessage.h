#pragma once

namespace vornhald::server {

// {0} is the process information "id: 7 method: user.my".
class RequestErrorMessage {
public:
    // {1}: the request's time-out in seconds.
    static constexpr const char* TIME_OUT_ERROR_MESSAGE =
        "Request {0} takes more than {1} seconds.";
    // {1}: the whole answer text.
    static constexpr const char* PARSE_ERROR_MESSAGE = "Can't parse request {0} response: {1}";
    // {1}: the transfer's own description of the failure.
    static constexpr const char* HTTP_ERROR_MESSAGE = "Request {0} handled http error {1}";
    static constexpr const char* NETWORK_ERROR_MESSAGE = "Request {0} handled network error {1}";
};

}  // namespace vornhald::server
