#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/timeline/Playable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlayableGraph;
class TimelineAsset;
class TimelineInstance;
class TimelineTrack;

enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

// Plays a timeline asset. Play builds the playable graph (per track: a playable per clip from
// its asset, then the track's mixer with the clips as inputs) and from the next frame the time
// advances by the frame's time; each evaluation gives every clip the weight 1 while the time is
// inside it (else 0), raises OnBehaviourPlay/OnBehaviourPause as clips start and end, and calls
// ProcessFrame on the active clips and then on each mixer with the track's binding. At the end
// Hold keeps the last frame, Loop starts over and None stops. Stop destroys the graph, puts the
// time back to initialTime and raises `stopped`.
class PlayableDirector : public Script {
public:
    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    // Stops a running play first.
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
    TimelineInstance* timeline() const { return timeline_.get(); }

    double time() const { return time_; }
    // Takes effect at the next evaluation.
    void SetTime(double time);
    double initialTime() const { return initialTime_; }
    void SetInitialTime(double time) { initialTime_ = time; }
    double duration() const;
    PlayState state() const { return state_; }
    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();
    // Evaluates the graph at the current time now (building it when needed).
    void Evaluate();
    void RebuildGraph();
    PlayableGraph* playableGraph() const { return graph_.get(); }

    // The object a track drives: a GameObject or a component. Bindings may also be given by
    // track name (templates do), for tracks that exist once the asset is known.
    void SetGenericBinding(const TimelineTrack* track, Object* value);
    void SetGenericBinding(const std::string& trackName, Object* value);
    Object* GetGenericBinding(const TimelineTrack* track) const;
    void ClearGenericBinding(const TimelineTrack* track);

    UIEvent<PlayableDirector&>& played() { return played_; }
    UIEvent<PlayableDirector&>& paused() { return paused_; }
    UIEvent<PlayableDirector&>& stopped() { return stopped_; }

    static void RegisterComponent();

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct TrackPlay {
        std::shared_ptr<TimelineTrack> track;
        Playable mixer;
        std::vector<Playable> clips;
        std::vector<bool> active;
    };

    void BuildGraph();
    void DestroyGraph();
    void EvaluateAt(double time, float deltaTime);
    void Advance(float deltaTime);

    std::shared_ptr<TimelineAsset> asset_;
    std::shared_ptr<TimelineInstance> timeline_;
    std::unique_ptr<PlayableGraph> graph_;
    std::vector<TrackPlay> plays_;
    double time_ = 0.0;
    double initialTime_ = 0.0;
    bool seeked_ = false;
    PlayState state_ = PlayState::Paused;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::Hold;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playOnAwake_ = true;
    bool awakePlayed_ = false;
    std::map<const TimelineTrack*, Ref<Object>> bindings_;
    std::map<std::string, Ref<Object>, std::less<>> bindingsByName_;
    UIEvent<PlayableDirector&> played_;
    UIEvent<PlayableDirector&> paused_;
    UIEvent<PlayableDirector&> stopped_;
};

}  // namespace engine
