/*
 * Implements playables as handles to shared nodes that belong to one graph. Creating a playable
 * adds its node to the graph's list, and connecting one as an input stores another handle to the
 * same node. A node is usable while its graph pointer is set; Destroy clears that pointer, after
 * which handles still held elsewhere read neutral values and ignore writes.
 */
#include "platform/engine/timeline/PlayableGraph.h"

#include "platform/engine/core/CallbackGuard.h"

#include <stdexcept>

namespace engine {

// The state that copies of a handle share. inputs and weights are parallel arrays, resized
// together in SetInputCount, so one index check covers both.
struct Playable::Node {
    PlayableGraph* graph = nullptr;
    std::unique_ptr<PlayableBehaviour> behaviour;
    std::vector<Playable> inputs;
    std::vector<float> weights;
    double time = 0.0;
    double duration = 0.0;
    PlayState state = PlayState::Playing;
};

void PlayableBehaviour::OnPlayableCreate(Playable) {}
void PlayableBehaviour::OnPlayableDestroy(Playable) {}
void PlayableBehaviour::OnGraphStart(Playable) {}
void PlayableBehaviour::OnGraphStop(Playable) {}
void PlayableBehaviour::OnBehaviourPlay(Playable, const FrameData&) {}
void PlayableBehaviour::OnBehaviourPause(Playable, const FrameData&) {}
void PlayableBehaviour::PrepareFrame(Playable, const FrameData&) {}
void PlayableBehaviour::ProcessFrame(Playable, const FrameData&, Object*) {}

Playable Playable::Create(PlayableGraph& graph, int inputCount) {
    return CreateWith(graph, nullptr, inputCount);
}

Playable Playable::CreateWith(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour,
                              int inputCount) {
    if (!graph.IsValid()) throw std::logic_error("Playable: the graph is destroyed");
    auto node = std::make_shared<Node>();
    node->graph = &graph;
    node->behaviour = std::move(behaviour);
    Playable playable(node);
    playable.SetInputCount(inputCount);
    graph.nodes_.push_back(node);
    // Runs once the node is in the graph and has its input slots, so the callback gets a working
    // handle. A plain playable from Create has no behaviour to call.
    if (PlayableBehaviour* created = node->behaviour.get()) created->OnPlayableCreate(playable);
    return playable;
}

bool Playable::IsValid() const { return node_ && node_->graph != nullptr; }
PlayableGraph* Playable::GetGraph() const { return IsValid() ? node_->graph : nullptr; }
PlayableBehaviour* Playable::GetBehaviour() const {
    return IsValid() ? node_->behaviour.get() : nullptr;
}

int Playable::GetInputCount() const {
    return IsValid() ? static_cast<int>(node_->inputs.size()) : 0;
}

void Playable::SetInputCount(int count) {
    if (!IsValid()) return;
    // A negative count means none. New slots hold an invalid handle and weight 0; shrinking drops
    // the inputs past the end.
    const auto size = static_cast<std::size_t>(count < 0 ? 0 : count);
    node_->inputs.resize(size);
    node_->weights.resize(size, 0.0f);
}

Playable Playable::GetInput(int index) const {
    if (index < 0 || index >= GetInputCount()) return {};
    return node_->inputs[static_cast<std::size_t>(index)];
}

float Playable::GetInputWeight(int index) const {
    if (index < 0 || index >= GetInputCount()) return 0.0f;
    return node_->weights[static_cast<std::size_t>(index)];
}

void Playable::SetInputWeight(int index, float weight) {
    if (index < 0 || index >= GetInputCount()) return;
    node_->weights[static_cast<std::size_t>(index)] = weight;
}

void Playable::ConnectInput(int index, Playable source, float weight) {
    if (!IsValid() || index < 0) return;
    // Grows to fit: index 3 on a playable with 2 inputs makes the count 4 and leaves slot 2
    // unconnected at weight 0.
    if (index >= GetInputCount()) SetInputCount(index + 1);
    node_->inputs[static_cast<std::size_t>(index)] = std::move(source);
    node_->weights[static_cast<std::size_t>(index)] = weight;
}

double Playable::GetTime() const { return IsValid() ? node_->time : 0.0; }
void Playable::SetTime(double time) {
    if (IsValid()) node_->time = time;
}
double Playable::GetDuration() const { return IsValid() ? node_->duration : 0.0; }
void Playable::SetDuration(double duration) {
    if (IsValid()) node_->duration = duration;
}
// An invalid handle reads as Paused, although a new node starts as Playing.
PlayState Playable::GetPlayState() const { return IsValid() ? node_->state : PlayState::Paused; }
void Playable::SetPlayState(PlayState state) {
    if (IsValid()) node_->state = state;
}

PlayableGraph::PlayableGraph(PlayableDirector* resolver) : resolver_(resolver) {}

PlayableGraph::~PlayableGraph() { Destroy(); }

Playable PlayableGraph::GetPlayable(int index) const {
    if (index < 0 || index >= GetPlayableCount()) return {};
    return Playable(nodes_[static_cast<std::size_t>(index)]);
}

void PlayableGraph::Destroy() {
    if (!valid_) return;
    // Behaviours are told first, while the graph is still valid, so a callback can read its own
    // node and its inputs.
    for (const auto& node : nodes_) {
        if (PlayableBehaviour* behaviour = node->behaviour.get()) {
            const Playable playable(node);
            CallbackGuard::Run("OnPlayableDestroy", nullptr,
                               [&] { behaviour->OnPlayableDestroy(playable); });
        }
    }
    valid_ = false;
    for (const auto& node : nodes_) {
        node->graph = nullptr;
        // Inputs are shared handles, so dropping them releases nodes even if they were connected
        // in a circle.
        node->inputs.clear();
    }
    nodes_.clear();
}

}  // namespace engine
