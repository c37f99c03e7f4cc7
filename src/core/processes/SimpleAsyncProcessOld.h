#pragma once

#include "core/processes/AbstractProcessOld.h"

#include <functional>
#include <vector>

namespace vornhald::processes_old::async {

// An old process around a call target: the target gets a done callback and calls it when its
// work is over.
class SimpleAsyncProcessOld : public AbstractProcessOld {
public:
    static constexpr const char* TYPE = "SimpleAsyncProcess";
    using CallTarget = std::function<void(std::function<void()> onDone)>;

    explicit SimpleAsyncProcessOld(CallTarget callTarget);

    // Called at once when the process is already done, otherwise on completion.
    void Handle(std::function<void()> onDone) override;

protected:
    // For subclasses that do the work themselves; they set their own Type.
    SimpleAsyncProcessOld() = default;

    void PerformExecute() override;
    void PerformAbort() override {}
    void PerformClear() override;
    // Overrides call the base last.
    virtual void NotifyCompleteHandlers();

    void OnExecuteDone();
    // The shared tail of completion: flags, progress 1, handlers, clearing. Returns false when
    // the process was destroyed by one of the handlers.
    bool FinishExecution();

private:
    CallTarget callTarget_;
    std::vector<std::function<void()>> onDone_;
};

}  // namespace vornhald::processes_old::async
