#pragma once

#include "platform/engine/core/Script.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {
class Binder;
}

namespace vornhald::ads {

// Hands advert SDK callbacks from other threads to the main thread: queued under a lock, run
// in order in the next frame's update.
class AdsEventExecutor : public engine::Script {
public:
    static void RegisterComponent();

    // Any thread.
    void ExecuteInUpdate(std::function<void()> action);

    void Bind(engine::Binder&) {}

protected:
    void Update() override;

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _queue;
    bool _hasQueued = false;
};

}  // namespace vornhald::ads
