/*
 * Counts request URLs in one static number and turns request errors into log lines. LogRequestUrl
 * raises the count before it tells the subscribers of RequestNumberChanged, so they hear the new
 * value. The remaining steps have empty bodies, which a subclass may override.
 */
#include "server/core/logger/RequestLogger.h"

#include "core/logging/Debug.h"
#include "core/logging/LogTag.h"
#include "core/processes/IProcessOld.h"
#include "server/core/IRequestProcess.h"
#include "server/core/RequestError.h"

#include <fmt/format.h>

namespace vornhald::server::logger {

int RequestLogger::s_requestNumber = 0;

// Raises no event, so subscribers keep the old number until the next URL is built.
void RequestLogger::ResetClassState() { s_requestNumber = 0; }

int RequestLogger::RequestNumber() const { return s_requestNumber; }

void RequestLogger::LogRequestUrl(const std::string& url) {
    static_cast<void>(url);
    ++s_requestNumber;
    auto& changed = RequestNumberChanged();
    if (changed.HasSubscribers()) changed.Raise(s_requestNumber);
}

void RequestLogger::LogRequestAdded(IRequestProcess&) {}
void RequestLogger::LogRequestQueued(IRequestProcess&) {}
void RequestLogger::LogRequestUnqueued(IRequestProcess&) {}
void RequestLogger::LogRequestSended(IRequestProcess&) {}
void RequestLogger::LogRedirectReceived(IRequestProcess&, const std::string&) {}
void RequestLogger::LogRequestAborted(IRequestProcess&) {}

void RequestLogger::LogRequestError(IRequestProcess& process, const RequestError& error) {
    // The number printed is the count of URLs built so far: with 5 built, an error of the third
    // still prints 5.
    debugging::Debug::LogError(debugging::LogTag::Network,
                               fmt::format("Request ({}): {} received error: {}", s_requestNumber,
                                           process.AsProcess().Info(), error.ToString()));
}

}  // namespace vornhald::server::logger
