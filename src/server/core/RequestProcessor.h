#pragma once

#include "core/types/Event.h"

#include <memory>

namespace vornhald::server {

class IRequestProcess;

namespace logger {
class IRequestLogger;
}

// Runs one request process at a time and says when it is free again: after the process has
// completed (once every result handler of it has run) or has been aborted.
class RequestProcessor {
public:
    explicit RequestProcessor(std::shared_ptr<logger::IRequestLogger> logger);
    RequestProcessor(const RequestProcessor&) = delete;
    RequestProcessor& operator=(const RequestProcessor&) = delete;
    ~RequestProcessor();

    bool HasRequestInProcess() const { return _currentProcess != nullptr; }
    // Executes the process. Throws std::logic_error when another one is in process.
    void SendRequest(std::shared_ptr<IRequestProcess> process);

    Event<> OnProcessorFree;

private:
    void OnCurrentProcessDone(IRequestProcess* process);
    void OnCurrentProcessAborted(IRequestProcess* process);
    void Release(IRequestProcess* process);

    std::shared_ptr<logger::IRequestLogger> _logger;
    std::shared_ptr<IRequestProcess> _currentProcess;
    Subscription _onAborted;
    // Expires with the processor, for the completion handlers it leaves with its processes.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace vornhald::server
