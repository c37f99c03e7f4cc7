#pragma once

#include "core/processes/Process.h"

#include <functional>
#include <optional>
#include <tuple>

namespace vornhald::processes {

// An AsyncActionProcess whose action also receives arguments captured when the process was
// made; the done callback comes last.
template <class... TArgs>
class ArgAsyncActionProcess : public Process {
public:
    using AsyncAction = std::function<void(TArgs..., std::function<void()> done)>;

    ArgAsyncActionProcess(AsyncAction asyncAction, TArgs... asyncActionArgs)
        : _asyncAction(std::move(asyncAction)),
          _asyncActionArgs(std::in_place, std::move(asyncActionArgs)...) {}

protected:
    void PerformExecute() override {
        if (!_asyncAction || !_asyncActionArgs) return;
        // Copies: the action may complete this process, whose cleanup drops both.
        const auto action = _asyncAction;
        const auto args = *_asyncActionArgs;
        std::apply([&](const TArgs&... values) { action(values..., CompletionCallback()); }, args);
    }
    void PerformCleanup() override {
        _asyncAction = nullptr;
        _asyncActionArgs.reset();
    }

private:
    AsyncAction _asyncAction;
    std::optional<std::tuple<TArgs...>> _asyncActionArgs;
};

}  // namespace vornhald::processes
