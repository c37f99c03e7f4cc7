#pragma once

namespace engine {

class Object;
class Playable;

enum class PlayState { Paused = 0, Playing = 1 };

// What a playable is told on each evaluation.
struct FrameData {
    // Seconds since the last evaluation.
    float deltaTime = 0.0f;
    // The weight its output gives it (1 for a track's mixer).
    float weight = 1.0f;
    // True when the time jumped instead of advancing.
    bool seekOccurred = false;
    PlayState effectivePlayState = PlayState::Playing;
};

// The behaviour of a playable: the code a timeline clip or a track's mixer runs. A clip's
// behaviour is a copy of its template, made when the director builds the graph.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnPlayableCreate(Playable playable);
    virtual void OnPlayableDestroy(Playable playable);
    virtual void OnGraphStart(Playable playable);
    virtual void OnGraphStop(Playable playable);
    // A clip's playable becomes active (weight above 0), or stops being active.
    virtual void OnBehaviourPlay(Playable playable, const FrameData& info);
    virtual void OnBehaviourPause(Playable playable, const FrameData& info);
    virtual void PrepareFrame(Playable playable, const FrameData& info);
    // Each evaluation; a mixer gets the object its track is bound to as playerData.
    virtual void ProcessFrame(Playable playable, const FrameData& info, Object* playerData);
};

}  // namespace engine
