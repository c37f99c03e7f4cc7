/*
 * Plays a timeline by building a graph of clip and mixer playables and evaluating it at a moving
 * time. Play builds the graph if needed; Update passes the frame's delta to Advance, which applies
 * the wrap mode and calls EvaluateAt; Stop takes the graph down and rewinds. plays_ holds the
 * clips, mixer and active flags of each unmuted track, in step with graph_. seeked_ marks a jump
 * in time until the next evaluation uses it up. Behaviour callbacks go through CallbackGuard and
 * may call back into the director.
 */
#include "platform/engine/timeline/PlayableDirector.h"

#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/engine/timeline/PlayableGraph.h"
#include "platform/engine/timeline/TimelineInstance.h"
#include "platform/engine/timeline/TimelineTrack.h"

#include <cmath>

namespace engine {

void PlayableDirector::OnEnable() {
    if (awakePlayed_) return;
    // Set even when nothing plays, so enabling the object again, or giving it an asset later,
    // doesn't start it by itself.
    awakePlayed_ = true;
    if (playOnAwake_ && asset_) Play();
}

// Takes the graph down without Stop, so active clips get their pause and behaviours their graph
// stop, but stopped_ isn't raised.
void PlayableDirector::OnDestroy() { DestroyGraph(); }

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Stops before the swap, so the closing callbacks and stopped_ listeners still find the old
    // asset in place.
    if (graph_) Stop();
    asset_ = std::move(asset);
    timeline_ = TimelineInstance::For(asset_);
}

void PlayableDirector::SetTime(double time) {
    // Nothing is evaluated here: the new time shows at the next Update while playing, or at a call
    // to Evaluate.
    time_ = time;
    seeked_ = true;
}

double PlayableDirector::duration() const { return timeline_ ? timeline_->duration() : 0.0; }

void PlayableDirector::SetGenericBinding(const TimelineTrack* track, Object* value) {
    if (track != nullptr) bindings_[track] = value;
}

void PlayableDirector::SetGenericBinding(const std::string& trackName, Object* value) {
    bindingsByName_[trackName] = value;
}

Object* PlayableDirector::GetGenericBinding(const TimelineTrack* track) const {
    if (track == nullptr) return nullptr;
    // A binding by track wins over one by name even when its object is null. ClearGenericBinding
    // removes the entry, and the name counts again.
    if (const auto found = bindings_.find(track); found != bindings_.end())
        return found->second.get();
    if (const auto named = bindingsByName_.find(track->name()); named != bindingsByName_.end()) {
        return named->second.get();
    }
    return nullptr;
}

void PlayableDirector::ClearGenericBinding(const TimelineTrack* track) { bindings_.erase(track); }

void PlayableDirector::BuildGraph() {
    DestroyGraph();
    if (!timeline_) timeline_ = TimelineInstance::For(asset_);
    if (!timeline_) return;
    graph_ = std::make_unique<PlayableGraph>(this);
    GameObject* owner = gameObject();
    for (const std::shared_ptr<TimelineTrack>& track : timeline_->GetOutputTracks()) {
        // A muted track gets no mixer, so its bound object is left alone. Changing the mute takes
        // effect when the graph is next built.
        if (track->muted()) continue;
        TrackPlay play;
        play.track = track;
        for (const TimelineClip& clip : track->clips()) {
            // A clip without an asset still gets a node, because EvaluateAt matches playables,
            // mixer inputs and clips by index.
            Playable made =
                clip.asset ? clip.asset->CreatePlayable(*graph_, owner) : Playable::Create(*graph_);
            made.SetDuration(clip.duration);
            play.clips.push_back(made);
        }
        play.mixer = track->CreateTrackMixer(*graph_, owner, static_cast<int>(play.clips.size()));
        for (std::size_t i = 0; i < play.clips.size(); ++i) {
            // The weight stays 0 until EvaluateAt sets it from the time.
            play.mixer.ConnectInput(static_cast<int>(i), play.clips[i], 0.0f);
        }
        play.active.assign(play.clips.size(), false);
        plays_.push_back(std::move(play));
    }
    // Runs after all tracks are connected, so a behaviour can already reach its inputs in
    // OnGraphStart.
    for (int i = 0; i < graph_->GetPlayableCount(); ++i) {
        const Playable playable = graph_->GetPlayable(i);
        if (PlayableBehaviour* behaviour = playable.GetBehaviour()) {
            CallbackGuard::Run("OnGraphStart", this, [&] { behaviour->OnGraphStart(playable); });
        }
    }
}

void PlayableDirector::DestroyGraph() {
    if (!graph_) return;
    FrameData info;
    info.effectivePlayState = PlayState::Paused;
    for (TrackPlay& play : plays_) {
        for (std::size_t i = 0; i < play.clips.size(); ++i) {
            // Only clips that were told to play are paused, which keeps the two callbacks paired.
            if (!play.active[i]) continue;
            if (PlayableBehaviour* behaviour = play.clips[i].GetBehaviour()) {
                const Playable clip = play.clips[i];
                CallbackGuard::Run("OnBehaviourPause", this,
                                   [&] { behaviour->OnBehaviourPause(clip, info); });
            }
        }
    }
    for (int i = 0; i < graph_->GetPlayableCount(); ++i) {
        const Playable playable = graph_->GetPlayable(i);
        if (PlayableBehaviour* behaviour = playable.GetBehaviour()) {
            CallbackGuard::Run("OnGraphStop", this, [&] { behaviour->OnGraphStop(playable); });
        }
    }
    plays_.clear();
    // graph_ is emptied before the nodes are destroyed, so a DestroyGraph call made from a destroy
    // callback returns at once.
    std::unique_ptr<PlayableGraph> graph = std::move(graph_);
    graph->Destroy();
}

void PlayableDirector::RebuildGraph() {
    const bool wasBuilt = graph_ != nullptr;
    BuildGraph();
    // The new graph's active flags are all false, so clips under the current time get
    // OnBehaviourPlay again. A director that had no graph is built but not evaluated.
    if (wasBuilt) EvaluateAt(time_, 0.0f);
}

void PlayableDirector::Play() {
    if (!asset_) return;
    if (!graph_) BuildGraph();
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    // Makes the first Advance evaluate time_ itself instead of skipping ahead by that frame's
    // delta.
    seeked_ = true;
    played_.Invoke(*this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused_.Invoke(*this);
}

void PlayableDirector::Resume() {
    // Unlike Play, this neither builds a graph nor marks a jump, so time moves on by the full
    // delta at the next Update.
    if (!graph_ || state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    played_.Invoke(*this);
}

void PlayableDirector::Stop() {
    // A paused director with a graph counts as running too. A second Stop in a row finds neither
    // and raises no event.
    const bool wasRunning = graph_ != nullptr || state_ == PlayState::Playing;
    DestroyGraph();
    state_ = PlayState::Paused;
    // Rewound before the event, so listeners read the initial time.
    time_ = initialTime_;
    if (wasRunning) stopped_.Invoke(*this);
}

void PlayableDirector::Evaluate() {
    // Works without playing: SetTime followed by Evaluate shows any moment of a paused timeline.
    if (!graph_) BuildGraph();
    EvaluateAt(time_, 0.0f);
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    switch (updateMode_) {
        case DirectorUpdateMode::Manual: return;
        case DirectorUpdateMode::UnscaledGameTime: Advance(Time::unscaledDeltaTime()); return;
        default: Advance(Time::deltaTime()); return;
    }
}

void PlayableDirector::Advance(float deltaTime) {
    const double end = duration();
    // The first evaluation after Play or a jump runs at the set time itself.
    double next = seeked_ ? time_ : time_ + deltaTime;
    bool finished = false;
    // With a duration of 5, time 4.9 and a delta of 0.2, next is 5.1. Hold evaluates at 5 and
    // keeps playing, Loop goes on at about 0.1, and None evaluates at 5 and then stops.
    if (next >= end) {
        switch (wrapMode_) {
            case DirectorWrapMode::Hold: next = end; break;
            // An empty timeline loops at 0, since fmod with a divisor of 0 gives NaN.
            case DirectorWrapMode::Loop: next = end > 0.0 ? std::fmod(next, end) : 0.0; break;
            case DirectorWrapMode::None:
                next = end;
                finished = true;
                break;
        }
    }
    time_ = next;
    EvaluateAt(time_, deltaTime);
    // The end is evaluated before the stop, so the last frame is seen. The state is checked again
    // because a callback may have paused or stopped the director already.
    if (finished && state_ == PlayState::Playing) Stop();
}

void PlayableDirector::EvaluateAt(double time, float deltaTime) {
    if (!graph_) return;
    const bool seek = seeked_;
    // Cleared before any callback runs, so a SetTime made from one is kept for the next
    // evaluation.
    seeked_ = false;
    const double end = duration();
    // A copy: a mixer may stop the director or jump its time while this runs.
    const std::vector<TrackPlay> plays = plays_;
    for (std::size_t t = 0; t < plays.size(); ++t) {
        const TrackPlay& play = plays[t];
        if (!play.mixer.IsValid()) continue;
        Playable mixer = play.mixer;
        const std::vector<TimelineClip>& clips = play.track->clips();
        // Both lists are checked because the track's clips may no longer match those the graph was
        // built from.
        for (std::size_t i = 0; i < play.clips.size() && i < clips.size(); ++i) {
            const TimelineClip& clip = clips[i];
            // The end is exclusive: a clip from 1 to 3 is active at 1 but not at 3, so a clip
            // starting at 3 takes over without overlap. The second condition keeps a clip that
            // reaches the timeline's end active there, as with a clip from 3 to 5 at time 5 of 5.
            const bool inside = (time >= clip.start && time < clip.end()) ||
                                (time >= end && clip.end() >= end && time >= clip.start);
            const float weight = inside ? 1.0f : 0.0f;
            Playable playable = play.clips[i];
            // Weights of all the track's clips are set before its mixer runs below, which reads
            // them.
            mixer.SetInputWeight(static_cast<int>(i), weight);
            // Set for inactive clips too, so the local time is negative before a clip's start.
            playable.SetTime(time - clip.start);
            FrameData info;
            info.deltaTime = deltaTime;
            info.weight = weight;
            info.seekOccurred = seek;
            PlayableBehaviour* behaviour = playable.GetBehaviour();
            // The flags are read from the live plays_, not the copy, because a callback may have
            // cleared or rebuilt it; hence the bounds checks.
            const bool wasActive =
                t < plays_.size() && i < plays_[t].active.size() && plays_[t].active[i];
            // Stored before the callbacks, so a Stop from within OnBehaviourPlay finds the clip
            // active and pauses it.
            if (t < plays_.size() && i < plays_[t].active.size()) plays_[t].active[i] = inside;
            if (behaviour == nullptr) continue;
            if (inside && !wasActive) {
                CallbackGuard::Run("OnBehaviourPlay", this,
                                   [&] { behaviour->OnBehaviourPlay(playable, info); });
            } else if (!inside && wasActive) {
                info.effectivePlayState = PlayState::Paused;
                CallbackGuard::Run("OnBehaviourPause", this,
                                   [&] { behaviour->OnBehaviourPause(playable, info); });
            }
            if (!inside) continue;
            CallbackGuard::Run("PrepareFrame", this,
                               [&] { behaviour->PrepareFrame(playable, info); });
            CallbackGuard::Run("ProcessFrame", this,
                               [&] { behaviour->ProcessFrame(playable, info, nullptr); });
        }
        mixer.SetTime(time);
        // The mixer runs even when no clip is active; that is how an activation track turns its
        // object off.
        if (PlayableBehaviour* behaviour = mixer.GetBehaviour()) {
            FrameData info;
            info.deltaTime = deltaTime;
            info.seekOccurred = seek;
            // Looked up on each evaluation, so a changed binding works without a rebuild.
            Object* binding = GetGenericBinding(play.track.get());
            CallbackGuard::Run("PrepareFrame", this, [&] { behaviour->PrepareFrame(mixer, info); });
            CallbackGuard::Run("ProcessFrame", this,
                               [&] { behaviour->ProcessFrame(mixer, info, binding); });
        }
        // A callback that stopped the director has removed the graph, and the remaining tracks are
        // skipped.
        if (!graph_) return;
    }
}

void PlayableDirector::RegisterComponent() {
    ComponentRegistry::Register<PlayableDirector>(
        "PlayableDirector", [](PlayableDirector& d, Binder& b) {
            b.Asset("playableAsset", d.asset_);
            // Reading may have replaced the asset, so the timeline made from it is fetched again.
            if (b.reading()) d.timeline_ = TimelineInstance::For(d.asset_);
            b.Field("playOnAwake", d.playOnAwake_);
            b.Field("initialTime", d.initialTime_);
            int wrap = static_cast<int>(d.wrapMode_);
            b.Field("extrapolationMode", wrap);
            // Stored numbers outside the enum's range fall back to a fixed mode: 7 becomes 0 here,
            // and 1 for the update mode below.
            d.wrapMode_ = static_cast<DirectorWrapMode>(wrap < 0 || wrap > 2 ? 0 : wrap);
            int update = static_cast<int>(d.updateMode_);
            b.Field("timeUpdateMode", update);
            d.updateMode_ = static_cast<DirectorUpdateMode>(update < 0 || update > 3 ? 1 : update);
            // Bindings by track name: "bindings" lists the names, "binding:<name>" refers to each
            // bound object.
            std::vector<std::string> names;
            for (const auto& [name, target] : d.bindingsByName_) names.push_back(name);
            b.Field("bindings", names);
            for (const std::string& name : names) {
                // A name that was just read has no entry yet, so the lookup adds an empty one for
                // the reference to fill.
                Ref<Object> target = d.bindingsByName_[name];
                b.Reference("binding:" + name, target);
                d.bindingsByName_[name] = target;
            }
        });
}

}  // namespace engine
