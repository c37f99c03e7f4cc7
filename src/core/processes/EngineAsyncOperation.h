#pragma once

#include "core/processes/IAsyncOperation.h"

#include <memory>

namespace engine {
class AsyncOperation;
}

namespace vornhald::processes {

// An engine asynchronous operation (a web request, a bundle or asset load) as
// AsyncOperationProcess waits for it.
class EngineAsyncOperation final : public IAsyncOperation {
public:
    explicit EngineAsyncOperation(std::shared_ptr<engine::AsyncOperation> operation);

    bool IsDone() const override;
    float Progress() const override;
    [[nodiscard]] Subscription SubscribeCompleted(std::function<void()> onCompleted) override;

private:
    std::shared_ptr<engine::AsyncOperation> operation_;
};

}  // namespace vornhald::processes
