#pragma once

#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;
struct AnimationEventData;

// Where the animator is in its current state.
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    // Seconds into the state over its length; past 1 a looping state counts its loops, a
    // non-looping one stays at 1 once it ended.
    float normalizedTime = 0.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays the states of its controller, advanced by the frame's scaled time times `speed` while
// it is live. A state's events are raised as the time passes them (looping states raise them
// on every loop): each goes to onAnimationEvent and to every IAnimationEventHandler component
// on the animator's object. Without a Play it starts in the controller's default state; being
// disabled and enabled again starts over there. Parameters are stored for the controller's
// transitions, which this headless animator does not evaluate.
class Animator : public Script {
public:
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool value) { keepStateOnDisable_ = value; }

    // Starts `stateName` at normalizedTime (0 is its start). An unknown state logs a warning
    // and changes nothing. layer is accepted for compatibility: there is one layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(std::string_view stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Advances by `seconds` at once (raising the events passed), as a frame would.
    void Update(float seconds);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    UIEvent<const AnimationEventData&>& onAnimationEvent() { return onAnimationEvent_; }

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Enter(std::string_view stateName, float normalizedTime);
    void RaiseEvents(float from, float to, bool includeFrom);
    void Deliver(const AnimationEventData& event);

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    bool keepStateOnDisable_ = false;
    std::string state_;
    float time_ = 0.0f;
    bool atStart_ = false;
    // Bumped on every state change, so that an event handler that plays another state stops
    // the events of the old one.
    unsigned generation_ = 0;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    UIEvent<const AnimationEventData&> onAnimationEvent_;
};

}  // namespace engine
