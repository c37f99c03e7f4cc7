#include "app/states/StateMachine.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {

StateMachine::StateMachine(std::vector<std::shared_ptr<BaseState>> states)
    : _cancellationTokenSource(std::in_place) {
    for (auto& state : states) {
        if (!state) throw std::invalid_argument("StateMachine: a registered state is missing");
        const EStateType type = state->StateType();
        if (!_states.emplace(type, std::move(state)).second) {
            throw std::invalid_argument("StateMachine: two states of type " +
                                        std::to_string(static_cast<int>(type)));
        }
    }
}

// A cycle still waiting on its state is cancelled, so that it never comes back to this machine.
StateMachine::~StateMachine() { Dispose(); }

const char* StateMachine::Name(EStateType type) {
    switch (type) {
        case EStateType::Loading: return "Loading";
        case EStateType::PreloadingGame: return "PreloadingGame";
        case EStateType::Game: return "Game";
    }
    return "?";
}

void StateMachine::Start() { RunAsync().Forget(); }

tasks::Task<void> StateMachine::RunAsync() {
    if (!_cancellationTokenSource) co_return;
    const tasks::CancellationToken token = _cancellationTokenSource->Token();
    EStateType key = EStateType::Loading;
    // However the run ends (a state failed or was cancelled), no state is current after it. The
    // frame can end after the machine is gone (its state's wait is dropped later), so it holds
    // the current state itself and touches the machine only while the cycle is not cancelled.
    struct ClearCurrent {
        std::shared_ptr<std::optional<EStateType>> current;
        ~ClearCurrent() { current->reset(); }
    } clear{_current};
    while (!token.IsCancellationRequested()) {
        const auto found = _states.find(key);
        if (found == _states.end()) {
            throw std::logic_error("StateMachine: no state of type " +
                                   std::to_string(static_cast<int>(key)));
        }
        // The machine may be disposed while the state runs; the state stays alive meanwhile.
        const std::shared_ptr<BaseState> state = found->second;
        *_current = key;
        engine::Log::Info(fmt::format("StateMachine: {} entered at {:.3f} s, frame {}", Name(key),
                                      engine::Time::realtimeSinceStartup(),
                                      engine::Time::frameCount()));
        co_await state->EnterAsync(token);
        key = state->Next();
    }
}

void StateMachine::Dispose() {
    if (!_cancellationTokenSource) return;
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

}  // namespace kestrune
