#pragma once

namespace vornhald::server {

// The codes of the errors the client detects, and the server codes that callers act on.
class RequestErrorCode {
public:
    static constexpr const char* TIME_OUT_ERROR_CODE = "RequestTimeout";
    static constexpr const char* PARSE_ERROR_CODE = "ParseError";
    static constexpr const char* HTTP_ERROR_CODE = "HttpError";
    static constexpr const char* NETWORK_ERROR_CODE = "NetworkError";

    static constexpr int USER_NOT_FOUND_CODE = 1;
    // The fatal error: no request but the remote log is sent after it.
    static constexpr int REQUIRED_PARAM_ERROR_CODE = 4;
    static constexpr int SESSION_ERROR_CODE = 6;
    static constexpr int TRANSACTION_ALREADY_EXIST = 104;
    static constexpr int INTERNET_CONNECTION_FAILED = 10001;
    static constexpr int INIT_REQUEST_FAILED = 10002;
    static constexpr int AUTH_REQUEST_FAILED = 10003;
    static constexpr int SOCIAL_AUTH_FAILED = 10100;
};

}  // namespace vornhald::server
