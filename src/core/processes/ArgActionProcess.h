#pragma once

#include "core/processes/Process.h"

#include <functional>
#include <optional>
#include <tuple>

namespace vornhald::processes {

// Runs a callback with the arguments captured when the process was made, then completes.
template <class... TArgs>
class ArgActionProcess : public Process {
public:
    ArgActionProcess(std::function<void(TArgs...)> action, TArgs... actionArgs)
        : _action(std::move(action)), _actionArgs(std::in_place, std::move(actionArgs)...) {}

protected:
    void PerformExecute() override {
        // Copies: the action may kill this process, whose cleanup drops both.
        if (_action && _actionArgs) {
            const auto action = _action;
            const auto args = *_actionArgs;
            std::apply(action, args);
        }
        SetComplete();
    }
    void PerformCleanup() override {
        _action = nullptr;
        _actionArgs.reset();
    }

private:
    std::function<void(TArgs...)> _action;
    std::optional<std::tuple<TArgs...>> _actionArgs;
};

}  // namespace vornhald::processes
