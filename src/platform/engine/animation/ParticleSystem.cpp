#include "platform/engine/animation/ParticleSystem.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* each : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (each->Object::IsAlive()) action(*each);
    }
}

void ParticleSystem::OnEnable() {
    if (awakePlayed_) return;
    awakePlayed_ = true;
    if (playOnAwake_) Play(false);
}

void ParticleSystem::Update() {
    if (!playing_ && emittedFor_ <= 0.0f) return;
    Step((useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed_);
}

void ParticleSystem::Step(float seconds) {
    if (seconds <= 0.0f || paused_) return;
    if (!playing_) {
        sinceStop_ += seconds;
        return;
    }
    time_ += seconds;
    emittedFor_ += seconds;
    if (time_ < duration_) return;
    if (loop_ && duration_ > 0.0f) {
        time_ = std::fmod(time_, duration_);
        return;
    }
    sinceStop_ = time_ - duration_;
    time_ = duration_;
    playing_ = false;
    emitting_ = false;
}

bool ParticleSystem::AnyParticlesAlive() const { return playing_ || particleCount() > 0; }

int ParticleSystem::particleCount() const {
    const float living = std::min(emittedFor_, startLifetime_) - (playing_ ? 0.0f : sinceStop_);
    return living <= 0.0f ? 0 : static_cast<int>(std::floor(living * emissionRate_));
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (system.paused_) {
            system.paused_ = false;
            return;
        }
        if (system.playing_) return;
        system.time_ = 0.0f;
        system.sinceStop_ = 0.0f;
        system.playing_ = true;
        system.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system.playing_ = false;
        system.paused_ = false;
        system.emitting_ = false;
        system.sinceStop_ = 0.0f;
        system.time_ = 0.0f;
        if (behavior == StopBehavior::StopEmittingAndClear) system.emittedFor_ = 0.0f;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (system.playing_) system.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system.emittedFor_ = 0.0f;
        system.sinceStop_ = 0.0f;
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEach(withChildren, [seconds](ParticleSystem& system) {
        if (!system.playing_ && !system.paused_ && system.emittedFor_ <= 0.0f) {
            system.playing_ = true;
            system.emitting_ = true;
        }
        system.Step(seconds * system.simulationSpeed_);
    });
}

void ParticleSystem::RegisterComponent() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, Binder& b) {
        b.Field("duration", p.duration_);
        b.Field("loop", p.loop_);
        b.Field("playOnAwake", p.playOnAwake_);
        b.Field("startLifetime", p.startLifetime_);
        b.Field("emissionRate", p.emissionRate_);
        b.Field("simulationSpeed", p.simulationSpeed_);
        b.Field("useUnscaledTime", p.useUnscaledTime_);
        b.Asset("material", p.material_);
    });
}

}  // namespace engine
