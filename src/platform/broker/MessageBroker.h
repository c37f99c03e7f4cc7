#pragma once

#include "platform/broker/IPublisher.h"
#include "platform/broker/ISubscriber.h"
#include "platform/broker/detail/HandlerList.h"

#include <functional>
#include <memory>

namespace broker {

// The broker of one message type: publisher and subscriber in one. Handlers run in the order
// they subscribed, inside Publish. A subscription that outlives the broker is inert.
// Main thread only. In a dependency scope, register it once as both:
//     builder.Register<broker::MessageBroker<PaymentResult>>(di::Lifetime::Singleton)
//         .As<broker::IPublisher<PaymentResult>, broker::ISubscriber<PaymentResult>>();
template <class T>
class MessageBroker final : public IPublisher<T>, public ISubscriber<T> {
public:
    void Publish(const T& message) override {
        // Kept for the publish: a handler may drop the last owner of the broker.
        auto handlers = handlers_;
        handlers->Publish(message);
    }

    Subscription Subscribe(std::function<void(const T&)> handler) override {
        return handlers_->Add(handlers_, std::move(handler));
    }

private:
    std::shared_ptr<detail::HandlerList<T>> handlers_ = std::make_shared<detail::HandlerList<T>>();
};

}  // namespace broker
