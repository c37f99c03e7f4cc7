#pragma once

#include "core/processes/Process.h"

#include <functional>
#include <memory>

namespace vornhald::processes {

// Creates its inner process only when executed, then runs it and completes with it. A creation
// method that gives no process ends it aborted, and Execute throws std::runtime_error
// "LazyProcess: the creation method returned no process".
class LazyProcess : public Process {
public:
    using CreationMethod = std::function<std::shared_ptr<Process>()>;

    explicit LazyProcess(CreationMethod innerProcessCreationMethod);

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;
    float PerformGetInProgressRatio() override;
    std::vector<std::string> EnumerateDebugInfoExtraTextLines() const override;

private:
    CreationMethod _innerProcessCreationMethod;
    std::shared_ptr<Process> _innerProcess;
};

}  // namespace vornhald::processes
