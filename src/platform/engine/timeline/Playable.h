#pragma once

#include "platform/engine/timeline/PlayableBehaviour.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class PlayableGraph;

// A handle to a node of a playable graph: its inputs with their weights, its local time and
// duration, and its behaviour (if any). Handles are cheap to copy; a handle whose graph was
// destroyed is no longer valid and reads as empty.
class Playable {
public:
    Playable() = default;

    // A node without behaviour (a plain clip or mixer).
    static Playable Create(PlayableGraph& graph, int inputCount = 0);

    bool IsValid() const;
    bool IsNull() const { return !IsValid(); }
    PlayableGraph* GetGraph() const;
    PlayableBehaviour* GetBehaviour() const;
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(GetBehaviour());
    }

    int GetInputCount() const;
    void SetInputCount(int count);
    // An empty handle for a bad index.
    Playable GetInput(int index) const;
    // 0 for a bad index.
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);
    // Grows the input list when needed.
    void ConnectInput(int index, Playable source, float weight = 0.0f);

    double GetTime() const;
    void SetTime(double time);
    double GetDuration() const;
    void SetDuration(double duration);
    PlayState GetPlayState() const;
    void SetPlayState(PlayState state);

    friend bool operator==(const Playable& a, const Playable& b) { return a.node_ == b.node_; }

protected:
    struct Node;
    explicit Playable(std::shared_ptr<Node> node) : node_(std::move(node)) {}
    static Playable CreateWith(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour,
                               int inputCount);

private:
    friend class PlayableGraph;
    std::shared_ptr<Node> node_;
};

// A playable whose behaviour is a T: a fresh one, or a copy of a template.
template <class T>
class ScriptPlayable : public Playable {
    static_assert(std::is_base_of_v<PlayableBehaviour, T>, "ScriptPlayable needs a behaviour");

public:
    ScriptPlayable() = default;

    static ScriptPlayable Create(PlayableGraph& graph, int inputCount = 0) {
        return ScriptPlayable(CreateWith(graph, std::make_unique<T>(), inputCount));
    }
    static ScriptPlayable Create(PlayableGraph& graph, const T& templateBehaviour,
                                 int inputCount = 0) {
        return ScriptPlayable(
            CreateWith(graph, std::make_unique<T>(templateBehaviour), inputCount));
    }
    // An empty handle when `playable` has no T.
    static ScriptPlayable From(const Playable& playable) {
        return playable.GetBehaviour<T>() != nullptr ? ScriptPlayable(playable) : ScriptPlayable();
    }

    T* GetBehaviour() const { return Playable::GetBehaviour<T>(); }

private:
    explicit ScriptPlayable(Playable playable) : Playable(std::move(playable)) {}
};

}  // namespace engine
