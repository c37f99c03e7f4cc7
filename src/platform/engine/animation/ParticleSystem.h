#pragma once

#include "platform/engine/core/Renderer.h"

#include <memory>

namespace engine {

class Material;

// A particle effect on a time model: it plays for `duration` seconds (again and again when
// looping), counting particles emitted at emissionRate per second that live startLifetime
// seconds. Nothing is drawn. Play, Stop, Clear and Pause act on the child effects too unless
// told otherwise; playOnAwake starts it when it is first enabled.
class ParticleSystem : public Renderer {
public:
    enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds < 0.0f ? 0.0f : seconds; }
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond < 0.0f ? 0.0f : perSecond; }
    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }
    // The material its renderer draws the particles with (the renderer's shared material).
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Seconds into the current cycle.
    float time() const { return time_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing, or stopped with particles still alive.
    bool AnyParticlesAlive() const;
    int particleCount() const;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds` (with the children) as frames would.
    void Simulate(float seconds, bool withChildren = true);

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <class Action>
    void ForEach(bool withChildren, Action action);
    void Step(float seconds);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    float emissionRate_ = 10.0f;
    float simulationSpeed_ = 1.0f;
    bool useUnscaledTime_ = false;
    bool awakePlayed_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    // When emission stopped, on the same clock as time; the last particles die startLifetime
    // later.
    float emittedFor_ = 0.0f;
    float sinceStop_ = 0.0f;
};

}  // namespace engine
