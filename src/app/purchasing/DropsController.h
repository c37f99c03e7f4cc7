#pragma once

#include "platform/broker/DisposableBag.h"

#include <memory>

namespace broker {
template <class... T>
class ISubscriber;
}

namespace kestrune {

class WindowsManager;
struct PaymentResult;

namespace meta {

// The session's listener of finished purchases; it takes no action of its own yet.
class DropsController {
public:
    DropsController(std::shared_ptr<broker::ISubscriber<PaymentResult>> subscriber,
                    std::shared_ptr<WindowsManager> windowsManager);

    // Subscribes to the finished purchases until Dispose.
    void Initialize();
    void Dispose();

private:
    void OnPurchaseFinished(const PaymentResult& result);

    std::shared_ptr<broker::ISubscriber<PaymentResult>> _subscriber;
    std::shared_ptr<WindowsManager> _windowsManager;
    broker::DisposableBag _disposables;
};

}  // namespace meta
}  // namespace kestrune
