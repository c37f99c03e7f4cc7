#include "platform/engine/animation/Animator.h"

#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/EventInterfaces.h"

#include <cmath>

namespace engine {
namespace {

// A state of no length ends as soon as it starts; loops of it would never end.
constexpr float kMinimumLoopLength = 1e-4f;

}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    state_.clear();
    time_ = 0.0f;
    ++generation_;
}

void Animator::OnEnable() {
    if (keepStateOnDisable_) return;
    state_.clear();
    time_ = 0.0f;
    ++generation_;
}

void Animator::OnDisable() {
    for (auto& [name, set] : triggers_) set = false;
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) != nullptr;
}

bool Animator::Enter(std::string_view stateName, float normalizedTime) {
    const AnimatorController::State* state =
        controller_ ? controller_->FindState(stateName) : nullptr;
    if (state == nullptr) return false;
    state_ = state->name;
    time_ = normalizedTime * state->length;
    atStart_ = true;
    ++generation_;
    return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    (void)layer;
    if (!Enter(stateName, std::isfinite(normalizedTime) ? normalizedTime : 0.0f)) {
        Log::Warning("Animator.Play: state '" + std::string(stateName) +
                     "' could not be found on '" + name() + "'");
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    (void)layer;
    AnimatorStateInfo info;
    const AnimatorController::State* state = controller_ ? controller_->FindState(state_) : nullptr;
    if (state == nullptr) return info;
    info.name = state->name;
    info.length = state->length;
    info.loop = state->loop;
    info.normalizedTime = state->length > 0.0f ? time_ / state->length : 1.0f;
    return info;
}

void Animator::Update() { Update(Time::deltaTime() * speed_); }

void Animator::Update(float seconds) {
    if (!controller_) return;
    if (state_.empty() && !Enter(controller_->defaultState(), 0.0f)) return;
    const AnimatorController::State* state = controller_->FindState(state_);
    if (state == nullptr || seconds < 0.0f) return;
    const float from = time_;
    const bool includeFrom = atStart_;
    atStart_ = false;
    if (!state->loop) {
        const float end = std::max(from, state->length);
        time_ = std::min(from + seconds, end);
        RaiseEvents(from, time_, includeFrom);
        return;
    }
    time_ = from + seconds;
    RaiseEvents(from, time_, includeFrom);
}

void Animator::RaiseEvents(float from, float to, bool includeFrom) {
    const AnimatorController::State* state = controller_->FindState(state_);
    if (state == nullptr || state->events.empty()) return;
    const unsigned generation = generation_;
    const float length = state->loop ? std::max(state->length, kMinimumLoopLength) : state->length;
    // Loop by loop, so that a long step raises each loop's events in order.
    float loopStart = state->loop ? std::floor(from / length) * length : 0.0f;
    bool first = true;
    while (loopStart <= to) {
        for (const AnimatorController::Event& each : state->events) {
            const float at = loopStart + each.time;
            const bool after = at > from || (includeFrom && first && at >= from);
            if (!after || at > to) continue;
            AnimationEventData event;
            event.functionName = each.name;
            event.time = each.time;
            Deliver(event);
            if (generation != generation_ || !IsAlive()) return;
        }
        if (!state->loop) return;
        loopStart += length;
        first = false;
    }
}

void Animator::Deliver(const AnimationEventData& event) {
    CallbackGuard::Run("OnAnimationEvent", this, [&] { onAnimationEvent_.Invoke(event); });
    GameObject* object = gameObject();
    if (object == nullptr || !object->IsAlive()) return;
    for (IAnimationEventHandler* handler : object->GetComponents<IAnimationEventHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component == nullptr || !component->IsAlive()) continue;
        CallbackGuard::Run(event.functionName, component,
                           [&] { handler->OnAnimationEvent(event); });
    }
}

void Animator::SetTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }
bool Animator::GetTrigger(const std::string& name) const {
    const auto found = triggers_.find(name);
    return found != triggers_.end() && found->second;
}
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
bool Animator::GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}
void Animator::SetFloat(const std::string& name, float value) { floats_[name] = value; }
float Animator::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) { ints_[name] = value; }
int Animator::GetInteger(const std::string& name) const {
    const auto found = ints_.find(name);
    return found != ints_.end() ? found->second : 0;
}

void Animator::RegisterComponent() {
    ComponentRegistry::Register<Animator>("Animator", [](Animator& animator, Binder& b) {
        b.Asset("controller", animator.controller_);
        b.Field("speed", animator.speed_);
        b.Field("keepAnimatorStateOnDisable", animator.keepStateOnDisable_);
    });
}

}  // namespace engine
