#pragma once

#include "core/types/Event.h"

#include <functional>

namespace vornhald::processes {

// What AsyncOperationProcess needs of an engine asynchronous operation (a bundle load, a web
// request): a done flag, a progress and a completion notification.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;

    virtual bool IsDone() const = 0;
    // 0 to 1.
    virtual float Progress() const = 0;
    // `onCompleted` runs once when the operation finishes; disposing the subscription before
    // that cancels it.
    [[nodiscard]] virtual Subscription SubscribeCompleted(std::function<void()> onCompleted) = 0;
};

}  // namespace vornhald::processes
