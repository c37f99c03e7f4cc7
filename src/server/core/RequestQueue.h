#pragma once

#include "core/types/Event.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace vornhald::server {

class IRequestProcess;

namespace logger {
class IRequestLogger;
}

// The processes that wait for the one request in flight, in sending order. A waiting process
// that is aborted leaves the queue by itself.
class RequestQueue {
public:
    explicit RequestQueue(std::shared_ptr<logger::IRequestLogger> logger);
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;
    ~RequestQueue();

    // Appends.
    void Push(std::shared_ptr<IRequestProcess> process);
    // Puts the process in front.
    void Unshift(std::shared_ptr<IRequestProcess> process);
    // Takes the first process out; null when the queue is empty.
    std::shared_ptr<IRequestProcess> Shift();
    // Takes the process out wherever it stands.
    void RemoveRequest(IRequestProcess* process);

    std::size_t Count() const { return _processes.size(); }

private:
    struct Waiting {
        std::shared_ptr<IRequestProcess> process;
        Subscription onAborted;
    };

    Waiting MakeWaiting(std::shared_ptr<IRequestProcess> process);

    std::deque<Waiting> _processes;
    std::shared_ptr<logger::IRequestLogger> _logger;
};

}  // namespace vornhald::server
