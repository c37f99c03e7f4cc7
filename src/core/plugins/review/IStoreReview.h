#pragma once

namespace vornhald::plugins {

// The store's in-app review flow.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual void RequestReview() = 0;
};

}  // namespace vornhald::plugins
