#pragma once

#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The states an animator can play: each with a name, a length in seconds, whether it loops,
// and the events it raises on the way (an event without a time comes at the state's end).
class AnimatorController : public Object {
public:
    struct Event {
        float time = 0.0f;
        std::string name;
    };
    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        std::vector<Event> events;
    };

    AnimatorController(std::string name, std::vector<State> states, std::string defaultState);

    // {"defaultState": "Idle", "states": [{"name": "Open", "length": 0.5, "loop": false,
    //   "events": [{"name": "OnOpened"}, {"time": 0.1, "name": "OnFlash"}]}]}; the default
    // state is the first one when not named. Throws std::invalid_argument when malformed
    // (a state without a name, a negative length, an event outside its state, two states of
    // one name, a default state that does not exist).
    static std::shared_ptr<AnimatorController> FromJson(const json::Value& description,
                                                        std::string name);

    const std::vector<State>& states() const { return states_; }
    // Null when there is no such state.
    const State* FindState(std::string_view name) const;
    // Empty when there are no states.
    const std::string& defaultState() const { return defaultState_; }

private:
    std::vector<State> states_;
    std::string defaultState_;
};

}  // namespace engine
