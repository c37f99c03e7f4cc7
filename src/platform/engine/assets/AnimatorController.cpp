#include "platform/engine/assets/AnimatorController.h"

#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Malformed(const std::string& controller, const std::string& problem) {
    throw std::invalid_argument("AnimatorController '" + controller + "': " + problem);
}

AnimatorController::State ReadState(const json::Value& in, const std::string& controller) {
    if (!in.is_object()) Malformed(controller, "a state is no object");
    AnimatorController::State state;
    state.name = in.value("name", std::string());
    if (state.name.empty()) Malformed(controller, "a state has no name");
    state.length = in.value("length", 0.0f);
    state.loop = in.value("loop", false);
    if (!(state.length >= 0.0f))
        Malformed(controller, "state '" + state.name + "' has a bad length");
    for (const json::Value& event : in.value("events", json::Value::array())) {
        AnimatorController::Event read;
        read.name = event.value("name", std::string());
        read.time = event.value("time", state.length);
        if (read.name.empty())
            Malformed(controller, "an event of '" + state.name + "' has no name");
        if (read.time < 0.0f || read.time > state.length) {
            Malformed(controller,
                      "event '" + read.name + "' lies outside state '" + state.name + "'");
        }
        state.events.push_back(std::move(read));
    }
    return state;
}

}  // namespace

AnimatorController::AnimatorController(std::string name, std::vector<State> states,
                                       std::string defaultState)
    : Object(std::move(name)), states_(std::move(states)), defaultState_(std::move(defaultState)) {
    if (defaultState_.empty() && !states_.empty()) defaultState_ = states_.front().name;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json::Value& description,
                                                                 std::string name) {
    if (!description.is_object()) Malformed(name, "the description is no object");
    std::vector<State> states;
    try {
        for (const json::Value& each : description.value("states", json::Value::array())) {
            State state = ReadState(each, name);
            for (const State& known : states) {
                if (known.name == state.name)
                    Malformed(name, "two states are named '" + state.name + "'");
            }
            states.push_back(std::move(state));
        }
    } catch (const json::Value::exception& error) {
        Malformed(name, error.what());
    }
    auto controller = Object::Make<AnimatorController>(
        std::move(name), std::move(states), description.value("defaultState", std::string()));
    if (!controller->defaultState_.empty() &&
        controller->FindState(controller->defaultState_) == nullptr) {
        Malformed(controller->name(),
                  "the default state '" + controller->defaultState_ + "' does not exist");
    }
    return controller;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

}  // namespace engine
