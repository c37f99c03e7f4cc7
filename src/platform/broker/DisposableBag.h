#pragma once

#include "platform/broker/Subscription.h"

#include <vector>

namespace broker {

// Keeps subscriptions until Dispose (or its destruction) ends them all, newest first.
class DisposableBag {
public:
    DisposableBag() = default;
    DisposableBag(DisposableBag&&) noexcept = default;
    DisposableBag& operator=(DisposableBag&& other) noexcept;
    DisposableBag(const DisposableBag&) = delete;
    DisposableBag& operator=(const DisposableBag&) = delete;
    ~DisposableBag();

    void Add(Subscription subscription);
    void Dispose();
    bool empty() const { return subscriptions_.empty(); }

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace broker
