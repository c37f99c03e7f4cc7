/*
 * Holds the single request in flight. SendRequest fills the slot, listens for the process's
 * completion and abort, and executes it; either signal ends in Release, which empties the slot and
 * raises OnProcessorFree.
 */
#include "server/core/RequestProcessor.h"

#include "core/processes/IProcessOld.h"
#include "server/core/IRequestProcess.h"
#include "server/core/logger/IRequestLogger.h"

#include <stdexcept>

namespace vornhald::server {

RequestProcessor::RequestProcessor(std::shared_ptr<logger::IRequestLogger> logger)
    : _logger(std::move(logger)) {}

RequestProcessor::~RequestProcessor() = default;

void RequestProcessor::SendRequest(std::shared_ptr<IRequestProcess> process) {
    if (_currentProcess) {
        throw std::logic_error("RequestProcessor -> SendRequest: another request in process!");
    }
    if (!process) return;
    _currentProcess = process;
    // Both signals are attached before Execute, so one that arrives during that call is heard too.
    _onAborted = process->OnAborted().Subscribe(
        [this](IRequestProcess* aborted) { OnCurrentProcessAborted(aborted); });
    IRequestProcess* raw = process.get();
    process->AsProcess().Handle([this, raw, life = std::weak_ptr<int>(_lifetime)] {
        if (life.expired()) return;
        OnCurrentProcessDone(raw);
    });
    _logger->LogRequestSended(*process);
    process->AsProcess().Execute();
}

void RequestProcessor::OnCurrentProcessDone(IRequestProcess* process) { Release(process); }

void RequestProcessor::OnCurrentProcessAborted(IRequestProcess* process) { Release(process); }

void RequestProcessor::Release(IRequestProcess* process) {
    // A process that signals both abort and completion frees the slot once, and a late signal from
    // an earlier process leaves the current one alone.
    if (_currentProcess.get() != process) return;
    _onAborted.Dispose();
    // Kept until the next request has started: the finished process may still be unwinding
    // the call that got here.
    const auto finished = std::move(_currentProcess);
    // Emptied before the event, since a listener that calls SendRequest at once would otherwise
    // get the logic_error.
    _currentProcess = nullptr;
    OnProcessorFree.Raise();
}

}  // namespace vornhald::server
