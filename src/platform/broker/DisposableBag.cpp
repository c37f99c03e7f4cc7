/*
 * Ends a group of subscriptions together. Destruction and move assignment both go through Dispose,
 * which works from the back of a local copy, so a subscription added meanwhile lands in the
 * emptied member.
 */
#include "platform/broker/DisposableBag.h"

#include <utility>

namespace broker {

DisposableBag& DisposableBag::operator=(DisposableBag&& other) noexcept {
    if (this != &other) {
        Dispose();
        subscriptions_ = std::move(other.subscriptions_);
        other.subscriptions_.clear();
    }
    return *this;
}

DisposableBag::~DisposableBag() { Dispose(); }

void DisposableBag::Add(Subscription subscription) {
    // An inactive subscription has nothing to undo; keeping it would only make empty() return
    // false.
    if (subscription.IsActive()) subscriptions_.push_back(std::move(subscription));
}

void DisposableBag::Dispose() {
    // Taken out first: a handler being removed may add to the bag.
    std::vector<Subscription> subscriptions = std::move(subscriptions_);
    subscriptions_.clear();
    while (!subscriptions.empty()) {
        subscriptions.back().Dispose();
        subscriptions.pop_back();
    }
}

}  // namespace broker
