#include "core/states/BaseStateMachine.h"

#include "core/juggler/Juggler.h"
#include "core/utils/FailureText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace vornhald::states {
namespace {

[[noreturn]] void ThrowStepFailure(const std::string& type, const char* step,
                                   const std::exception_ptr& error) {
    throw std::runtime_error("State(" + type + ")." + step +
                             " failed due error: " + utils::FailureText::Of(error));
}

template <class Step>
void RunStep(const std::string& type, const char* step, Step&& body) {
    try {
        body();
    } catch (...) {
        ThrowStepFailure(type, step, std::current_exception());
    }
}

// The class's qualified name, "vornhald::states::EmptyState".
std::string ClassNameOf(const BaseState& state) {
    const char* mangled = typeid(state).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    if (status != 0 || demangled == nullptr) return mangled;
    std::string name(demangled);
    std::free(demangled);
    return name;
}

}  // namespace

BaseStateMachine::BaseStateMachine(CreationKey, std::string name) : _name(std::move(name)) {}

BaseStateMachine::~BaseStateMachine() { Deactivate(); }

const std::shared_ptr<EmptyState>& BaseStateMachine::EMPTY_STATE() {
    static const std::shared_ptr<EmptyState> empty = std::make_shared<EmptyState>();
    return empty;
}

void BaseStateMachine::Activate() {
    if (_isActive) return;
    _isActive = true;
    Juggler::AddUpdateHandler(this);
}

void BaseStateMachine::Deactivate() {
    if (!_isActive) return;
    _isActive = false;
    Juggler::RemoveUpdateHandler(this);
}

void BaseStateMachine::OnUpdate() {
    if (_currentUpdatableState != nullptr) _currentUpdatableState->OnUpdate();
}

void BaseStateMachine::SwitchToEmptyState() { SwitchToState(EMPTY_STATE(), nullptr); }

void BaseStateMachine::SwitchToEmptyState(std::function<void()> onDone) {
    SwitchToState(EMPTY_STATE(), std::move(onDone));
}

void BaseStateMachine::OnSetState(const std::shared_ptr<BaseState>&,
                                  const std::shared_ptr<BaseState>&) {}

void BaseStateMachine::EnterInitialState() {
    const std::shared_ptr<BaseState> empty = EMPTY_STATE();
    _transitionTargetState = empty;
    empty->PrepareToEnter([this, empty] {
        empty->Enter();
        SetCurrentState(empty);
        _transitionTargetState.reset();
    });
}

void BaseStateMachine::SwitchToState(std::shared_ptr<BaseState> targetState,
                                     std::function<void()> onDone) {
    if (!targetState) throw std::logic_error("Target state cant be null!");
    if (targetState == _currentState) {
        throw std::logic_error("Target state must differ from current state! (" +
                               _currentState->Type() + ")");
    }
    if (_transitionTargetState) {
        throw std::logic_error("Another state transition in progress! (" + _currentState->Type() +
                               ") -> (" + _transitionTargetState->Type() + ") Tried to reach " +
                               ClassNameOf(*targetState));
    }
    _transitionTargetState = targetState;

    const std::shared_ptr<BaseState> current = _currentState;
    RunStep(current->Type(), "PrepareToExit", [&] { current->PrepareToExit(); });

    // An error out of the continuation (called inside PrepareToEnter) is the continuation's
    // own report and passes on unchanged.
    auto continuationFailed = std::make_shared<bool>(false);
    std::weak_ptr<const bool> alive = _lifetime;
    // The target is held by the machine while the switch runs; the continuation, which the
    // target may keep, holds it weakly so that the two never own each other.
    std::weak_ptr<BaseState> target = targetState;
    auto continuation = [this, alive, target, onDone = std::move(onDone), continuationFailed] {
        if (alive.expired()) return;
        const std::shared_ptr<BaseState> state = target.lock();
        if (!state) return;
        try {
            CompleteSwitch(state, onDone);
        } catch (...) {
            *continuationFailed = true;
            throw;
        }
    };
    try {
        targetState->PrepareToEnter(std::move(continuation));
    } catch (...) {
        if (*continuationFailed) throw;
        ThrowStepFailure(targetState->Type(), "PrepareToEnter", std::current_exception());
    }
}

void BaseStateMachine::CompleteSwitch(const std::shared_ptr<BaseState>& targetState,
                                      const std::function<void()>& onDone) {
    const std::shared_ptr<BaseState> current = _currentState;
    RunStep(current->Type(), "Exit", [&] { current->Exit(); });
    RunStep(targetState->Type(), "Enter", [&] { targetState->Enter(); });
    SetCurrentState(targetState);
    _transitionTargetState.reset();
    if (onDone) onDone();
}

void BaseStateMachine::SetCurrentState(std::shared_ptr<BaseState> state) {
    std::shared_ptr<BaseState> previous = std::exchange(_currentState, std::move(state));
    _currentUpdatableState = dynamic_cast<IUpdateHandler*>(_currentState.get());
    OnSetState(previous, _currentState);
}

}  // namespace vornhald::states
