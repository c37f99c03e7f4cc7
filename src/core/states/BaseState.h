#pragma once

#include <functional>
#include <string>

namespace vornhald::states {

// A state of a BaseStateMachine. Entering and leaving come in two phases: the machine first
// asks the old state to prepare to exit and the new one to prepare to enter (which may take
// frames: the new state calls `onDone` when ready), then exits the old and enters the new.
class BaseState {
public:
    virtual ~BaseState();
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    // The state's kind, named in the machine's messages.
    const std::string& Type() const { return type_; }

    // Calls `onDone` at once unless a state has something to get ready first.
    virtual void PrepareToEnter(std::function<void()> onDone);
    virtual void PrepareToExit();

    void Enter() { PerformEnter(); }
    void Exit() { PerformExit(); }

protected:
    explicit BaseState(std::string type);

    virtual void PerformEnter() = 0;
    virtual void PerformExit() = 0;

private:
    std::string type_;
};

}  // namespace vornhald::states
