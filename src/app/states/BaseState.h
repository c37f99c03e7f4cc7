#pragma once

#include "app/states/EStateType.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include <string_view>

namespace kestrune {

// One state of the application's cycle. The machine awaits EnterAsync, then asks Next for the
// state that follows. One instance per application scope, entered again on every cycle.
class BaseState {
public:
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual EStateType StateType() const = 0;
    // The state's work; the state is left when the task completes.
    virtual tasks::Task<void> EnterAsync(tasks::CancellationToken token) = 0;
    // Called once after EnterAsync completed; may do closing work.
    virtual EStateType Next() = 0;

protected:
    BaseState() = default;

    // An information line of the state, wrapped in a black colour tag.
    static void Log(std::string_view text);
};

}  // namespace kestrune
