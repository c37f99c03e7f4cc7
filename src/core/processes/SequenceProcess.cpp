#include "core/processes/SequenceProcess.h"

namespace vornhald::processes {

SequenceProcess::SequenceProcess(std::shared_ptr<ISequence> sequence)
    : _sequence(std::move(sequence)) {
    if (_sequence && !_sequence->IsComplete()) _sequence->Pause();
}

void SequenceProcess::PerformExecute() {
    if (!_sequence) return;
    if (_sequence->IsComplete()) {
        SetComplete();
        return;
    }
    _sequence->SetOnComplete(CompletionCallback());
    _sequence->Play();
}

void SequenceProcess::PerformCleanup() { _sequence = nullptr; }

void SequenceProcess::PerformProgressionAbort() {
    if (_sequence) _sequence->Kill();
}

}  // namespace vornhald::processes
