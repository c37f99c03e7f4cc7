#pragma once

#include "app/states/BaseState.h"
#include "app/states/EStateType.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IStartable.h"
#include "platform/di/TypeLists.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kestrune {

// The application's cycle: Loading, then whatever each state names next, each entered through
// its awaited EnterAsync. The entry point of the application scope: started once the scope is
// built, disposed with it, which cancels the running state's work and ends the cycle.
class StateMachine : public di::IStartable, public di::IDisposable {
public:
    using Dependencies = di::Deps<std::vector<std::shared_ptr<BaseState>>>;

    // Throws std::invalid_argument for a missing state or two states of the same type.
    explicit StateMachine(std::vector<std::shared_ptr<BaseState>> states);
    ~StateMachine() override;

    // Starts RunAsync without waiting for it; a failure of a state is logged and ends the cycle.
    void Start() override;
    tasks::Task<void> RunAsync();
    void Dispose() override;

    static const char* Name(EStateType type);

    // The state being entered, or none before the first and after the cycle ended.
    std::optional<EStateType> Current() const { return *_current; }

private:
    std::map<EStateType, std::shared_ptr<BaseState>> _states;
    std::optional<tasks::CancellationTokenSource> _cancellationTokenSource;
    // Shared with the running cycle, whose frame may outlive the machine.
    std::shared_ptr<std::optional<EStateType>> _current =
        std::make_shared<std::optional<EStateType>>();
};

}  // namespace kestrune
