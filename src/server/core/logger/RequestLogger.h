#pragma once

#include "server/core/logger/IRequestLogger.h"

namespace vornhald::server::logger {

// Counts the URLs built, in one number shared by every logger of the application, and writes
// each failed request to the log as a "[Network]" error line. The other steps are not written.
class RequestLogger : public IRequestLogger {
public:
    int RequestNumber() const override;

    void LogRequestUrl(const std::string& url) override;
    void LogRequestAdded(IRequestProcess& process) override;
    void LogRequestQueued(IRequestProcess& process) override;
    void LogRequestUnqueued(IRequestProcess& process) override;
    void LogRequestSended(IRequestProcess& process) override;
    void LogRedirectReceived(IRequestProcess& process, const std::string& newPid) override;
    void LogRequestError(IRequestProcess& process, const RequestError& error) override;
    void LogRequestAborted(IRequestProcess& process) override;

    // Forgets the shared request number for the whole process: counting starts again at 0.
    static void ResetClassState();

protected:
    RequestLogger() = default;

private:
    static int s_requestNumber;
};

}  // namespace vornhald::server::logger
