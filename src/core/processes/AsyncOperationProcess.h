#pragma once

#include "core/processes/IAsyncOperation.h"
#include "core/processes/Process.h"

#include <functional>
#include <memory>

namespace vornhald::processes {

// Starts an engine asynchronous operation when executed and completes when it is done.
class AsyncOperationProcess : public Process {
public:
    using CreationMethod = std::function<std::shared_ptr<IAsyncOperation>()>;

    explicit AsyncOperationProcess(CreationMethod asyncOperationCreationMethod);

    // The created operation: none before Execute; kept after the process ended.
    const std::shared_ptr<IAsyncOperation>& AsyncOperation() const { return _asyncOperation; }

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    float PerformGetInProgressRatio() override;

private:
    CreationMethod _asyncOperationCreationMethod;
    std::shared_ptr<IAsyncOperation> _asyncOperation;
    Subscription _completed;
};

}  // namespace vornhald::processes
