/*
 * Keeps the waiting processes in a deque, each paired with the subscription that hears its abort.
 * Push and Unshift build the pair through MakeWaiting, Shift hands out the front, and an abort
 * takes its entry out through RemoveRequest.
 */
#include "server/core/RequestQueue.h"

#include "server/core/IRequestProcess.h"
#include "server/core/logger/IRequestLogger.h"

#include <algorithm>

namespace vornhald::server {

RequestQueue::RequestQueue(std::shared_ptr<logger::IRequestLogger> logger)
    : _logger(std::move(logger)) {}

RequestQueue::~RequestQueue() = default;

RequestQueue::Waiting RequestQueue::MakeWaiting(std::shared_ptr<IRequestProcess> process) {
    _logger->LogRequestQueued(*process);
    // The queue owns the subscription, which ends with the entry or the queue.
    auto subscription = process->OnAborted().Subscribe(
        [this](IRequestProcess* aborted) { RemoveRequest(aborted); });
    return Waiting{std::move(process), std::move(subscription)};
}

void RequestQueue::Push(std::shared_ptr<IRequestProcess> process) {
    if (!process) return;
    _processes.push_back(MakeWaiting(std::move(process)));
}

// Successive calls end up in reverse order: with A waiting, Unshift(B) and then Unshift(C) give C,
// B, A.
void RequestQueue::Unshift(std::shared_ptr<IRequestProcess> process) {
    if (!process) return;
    _processes.push_front(MakeWaiting(std::move(process)));
}

std::shared_ptr<IRequestProcess> RequestQueue::Shift() {
    if (_processes.empty()) return nullptr;
    Waiting first = std::move(_processes.front());
    _processes.pop_front();
    _logger->LogRequestUnqueued(*first.process);
    // From here on an abort no longer reaches the queue; whoever receives the process has to
    // listen for it.
    first.onAborted.Dispose();
    return std::move(first.process);
}

void RequestQueue::RemoveRequest(IRequestProcess* process) {
    const auto found =
        std::find_if(_processes.begin(), _processes.end(),
                     [process](const Waiting& w) { return w.process.get() == process; });
    if (found == _processes.end()) return;
    // Moved out before the erase, so the process is still alive for the log call below.
    Waiting removed = std::move(*found);
    _processes.erase(found);
    removed.onAborted.Dispose();
    _logger->LogRequestUnqueued(*removed.process);
}

}  // namespace vornhald::server
