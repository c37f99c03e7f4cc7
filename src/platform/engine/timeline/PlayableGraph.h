#pragma once

#include "platform/engine/timeline/Playable.h"

#include <memory>
#include <vector>

namespace engine {

class PlayableDirector;

// The playables one timeline play runs: the director builds it, and destroying it tells every
// behaviour (OnPlayableDestroy) and invalidates the handles.
class PlayableGraph {
public:
    explicit PlayableGraph(PlayableDirector* resolver = nullptr);
    ~PlayableGraph();
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    bool IsValid() const { return valid_; }
    // The director that plays the graph, or null.
    PlayableDirector* GetResolver() const { return resolver_; }
    int GetPlayableCount() const { return static_cast<int>(nodes_.size()); }
    // In creation order.
    Playable GetPlayable(int index) const;
    void Destroy();

private:
    friend class Playable;

    PlayableDirector* resolver_;
    bool valid_ = true;
    std::vector<std::shared_ptr<Playable::Node>> nodes_;
};

}  // namespace engine
