#pragma once

#include "core/juggler/IUpdateHandler.h"
#include "core/states/BaseState.h"
#include "core/states/EmptyState.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace vornhald::states {

// Holds one current state and switches between states in two phases: prepare to exit the old
// state, prepare to enter the new one (which may finish in a later frame), then exit the old,
// enter the new, make it current (OnSetState) and call the switch's `onDone`. While a switch
// runs the old state stays current and every other switch is refused.
//
// Refusals (no target, the current state again, a switch running) throw std::logic_error and
// change nothing. A state whose step fails is reported as std::runtime_error
// "State(<type>).<step> failed due error: msg=..., stack=... stackEnd"; that switch stays
// running, so the machine refuses further switches.
//
// Machines are made by Create, which enters the shared empty state once the machine is whole,
// so that the first OnSetState (with no previous state) reaches the subclass. A subclass takes
// the CreationKey first in its constructor and hands it on:
//
//     class LobbyMachine : public BaseStateMachine {
//     public:
//         explicit LobbyMachine(CreationKey key) : BaseStateMachine(key, "Lobby") {}
//     };
//     auto machine = BaseStateMachine::Create<LobbyMachine>();
//
// An active machine passes the Juggler's per-frame update on to its current state when that is
// an IUpdateHandler; destroying a machine deactivates it.
class BaseStateMachine : public IUpdateHandler {
protected:
    class CreationKey {
        CreationKey() = default;
        friend class BaseStateMachine;
    };

public:
    template <class TMachine, class... Args>
    static std::unique_ptr<TMachine> Create(Args&&... args) {
        static_assert(std::is_base_of_v<BaseStateMachine, TMachine>);
        auto machine = std::make_unique<TMachine>(CreationKey{}, std::forward<Args>(args)...);
        machine->EnterInitialState();
        return machine;
    }

    ~BaseStateMachine() override;
    BaseStateMachine(const BaseStateMachine&) = delete;
    BaseStateMachine& operator=(const BaseStateMachine&) = delete;

    // The one empty state all machines share.
    static const std::shared_ptr<EmptyState>& EMPTY_STATE();

    const std::shared_ptr<BaseState>& CurrentState() const { return _currentState; }
    const std::string& name() const { return _name; }

    // Registers with the Juggler for per-frame updates, or leaves it; each does nothing when the
    // machine already is in the wanted condition.
    void Activate();
    void Deactivate();

    void OnUpdate() final;

    void SwitchToEmptyState();
    void SwitchToEmptyState(std::function<void()> onDone);

protected:
    BaseStateMachine(CreationKey key, std::string name);

    // `onDone` (may be empty) runs once the target is current: inside this call when the target
    // is ready at once, else when it calls back from PrepareToEnter.
    void SwitchToState(std::shared_ptr<BaseState> targetState, std::function<void()> onDone);

    // After every change of the current state, the first (with no previous state) included.
    virtual void OnSetState(const std::shared_ptr<BaseState>& previous,
                            const std::shared_ptr<BaseState>& current);

private:
    void EnterInitialState();
    // The continuation of a switch: exit, enter, make current, finish.
    void CompleteSwitch(const std::shared_ptr<BaseState>& targetState,
                        const std::function<void()>& onDone);
    void SetCurrentState(std::shared_ptr<BaseState> state);

    std::shared_ptr<BaseState> _currentState;
    IUpdateHandler* _currentUpdatableState = nullptr;
    bool _isActive = false;
    std::shared_ptr<BaseState> _transitionTargetState;
    std::string _name;
    // A state may call back after the machine is gone; its continuation then does nothing.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace vornhald::states
