#pragma once

#include "platform/broker/IPublisher.h"
#include "platform/broker/ISubscriber.h"
#include "platform/broker/detail/HandlerList.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace broker {

// The broker of messages of type T published under keys of type K (std::hash-able): a handler
// hears only the messages of the key it subscribed to. Otherwise as MessageBroker.
//     builder.Register<broker::KeyedMessageBroker<EStateType, bool>>(di::Lifetime::Singleton)
//         .As<broker::IPublisher<EStateType, bool>, broker::ISubscriber<EStateType, bool>>();
template <class K, class T>
class KeyedMessageBroker final : public IPublisher<K, T>, public ISubscriber<K, T> {
public:
    void Publish(const K& key, const T& message) override {
        auto found = handlers_.find(key);
        if (found == handlers_.end()) return;
        // Kept for the publish: a handler may drop the broker or subscribe to new keys.
        auto list = found->second;
        list->Publish(message);
    }

    Subscription Subscribe(const K& key, std::function<void(const T&)> handler) override {
        auto& list = handlers_[key];
        if (!list) list = std::make_shared<detail::HandlerList<T>>();
        return list->Add(list, std::move(handler));
    }

private:
    std::unordered_map<K, std::shared_ptr<detail::HandlerList<T>>> handlers_;
};

}  // namespace broker
