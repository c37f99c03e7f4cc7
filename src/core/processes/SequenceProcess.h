#pragma once

#include "core/processes/ISequence.h"
#include "core/processes/Process.h"

#include <memory>

namespace vornhald::processes {

// Plays a tween sequence and completes when it completes. The sequence is paused on creation
// (unless already complete), so that it does not play before Execute.
class SequenceProcess : public Process {
public:
    explicit SequenceProcess(std::shared_ptr<ISequence> sequence);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;

private:
    std::shared_ptr<ISequence> _sequence;
};

}  // namespace vornhald::processes
