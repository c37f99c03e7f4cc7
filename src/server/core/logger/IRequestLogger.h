#pragma once

#include "core/types/Event.h"

#include <string>

namespace vornhald::server {
class IRequestProcess;
class RequestError;
}  // namespace vornhald::server

namespace vornhald::server::logger {

// Hears each step of a request's life.
class IRequestLogger {
public:
    // Raised with the new request number when it changes.
    static Event<int>& RequestNumberChanged();

    virtual ~IRequestLogger() = default;

    virtual int RequestNumber() const = 0;
    // The controller accepted the request.
    virtual void LogRequestAdded(IRequestProcess& process) = 0;
    virtual void LogRequestQueued(IRequestProcess& process) = 0;
    virtual void LogRequestUnqueued(IRequestProcess& process) = 0;
    // The processor started it.
    virtual void LogRequestSended(IRequestProcess& process) = 0;
    // The answer redirected it to the process id `newPid`.
    virtual void LogRedirectReceived(IRequestProcess& process, const std::string& newPid) = 0;
    virtual void LogRequestError(IRequestProcess& process, const RequestError& error) = 0;
    virtual void LogRequestAborted(IRequestProcess& process) = 0;
    // Its URL was built, once per execution. The URL carries the signature: never write it.
    virtual void LogRequestUrl(const std::string& url) = 0;
};

}  // namespace vornhald::server::logger
