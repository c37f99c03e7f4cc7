#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vornhald::debugging::logger {

// What the remote error log uses of the server client: sending one record to the server's log
// sink, and what the last completed request told about the server. The server client's side
// of this is an adapter over its log request; tests use a fake.
class ILogRequestClient {
public:
    // The last request that completed, successfully or not. Empty texts and zeros before the
    // first completion; after an error host, process id and generation are empty or 0.
    struct SendRequestInfo {
        // The host named in the answer's system block.
        std::string web;
        std::uint32_t pid = 0;
        // The request's server method.
        std::string method;
        // Seconds from sending to completion, 0 when not positive.
        float duration = 0.0f;
        float generation = 0.0f;
    };

    using OnServerError = std::function<void(const std::string& errorCode)>;
    using OnCompleted = std::function<void(bool isSuccess)>;

    virtual ~ILogRequestClient() = default;

    // Sends the server method "log" with the query arguments "index" and "type" and the form
    // field "doc": a time-out of 10 seconds, normal priority, no line in the request log,
    // allowed after a fatal server error; sent at once or queued behind the request in flight.
    // When the request fails, `onServerError` (when set) hears the error's code first. Then
    // `onCompleted` (when set) is called once with whether the answer carried no error; an
    // aborted request completes with false too, since the log waits for this call before it
    // sends again. Throws when the request cannot be made.
    virtual void Send(const std::string& index, const std::string& type, const std::string& doc,
                      OnServerError onServerError, OnCompleted onCompleted) = 0;

    virtual SendRequestInfo LastSendRequestInfo() const = 0;
};

}  // namespace vornhald::debugging::logger
