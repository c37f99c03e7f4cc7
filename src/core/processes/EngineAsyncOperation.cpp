#include "core/processes/EngineAsyncOperation.h"

#include "platform/engine/core/AsyncOperation.h"

namespace vornhald::processes {

EngineAsyncOperation::EngineAsyncOperation(std::shared_ptr<engine::AsyncOperation> operation)
    : operation_(std::move(operation)) {}

bool EngineAsyncOperation::IsDone() const { return operation_->isDone(); }

float EngineAsyncOperation::Progress() const { return operation_->progress(); }

Subscription EngineAsyncOperation::SubscribeCompleted(std::function<void()> onCompleted) {
    const engine::AsyncOperation::ListenerId id = operation_->OnCompleted(std::move(onCompleted));
    if (id == 0) return {};
    // The subscription may outlive this adapter; it keeps only a weak hold on the operation.
    return Subscription([weak = std::weak_ptr<engine::AsyncOperation>(operation_), id] {
        if (auto operation = weak.lock()) operation->RemoveCompletedListener(id);
    });
}

}  // namespace vornhald::processes
