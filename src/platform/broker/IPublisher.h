#pragma once

namespace broker {

// Publishes messages of type T, or of type T under a key of type K (IPublisher<K, T>), to the
// subscribers of the same broker. With no subscriber a publish does nothing.
template <class... Types>
class IPublisher;

template <class T>
class IPublisher<T> {
public:
    virtual ~IPublisher() = default;
    virtual void Publish(const T& message) = 0;
};

template <class K, class T>
class IPublisher<K, T> {
public:
    virtual ~IPublisher() = default;
    virtual void Publish(const K& key, const T& message) = 0;
};

}  // namespace broker
