#pragma once

#include "platform/broker/Subscription.h"

#include <functional>

namespace broker {

// Subscribes to messages of type T, or to those published under one key (ISubscriber<K, T>).
// The handler is called for every message published while the subscription lives.
template <class... Types>
class ISubscriber;

template <class T>
class ISubscriber<T> {
public:
    virtual ~ISubscriber() = default;
    virtual Subscription Subscribe(std::function<void(const T&)> handler) = 0;
};

template <class K, class T>
class ISubscriber<K, T> {
public:
    virtual ~ISubscriber() = default;
    virtual Subscription Subscribe(const K& key, std::function<void(const T&)> handler) = 0;
};

}  // namespace broker
