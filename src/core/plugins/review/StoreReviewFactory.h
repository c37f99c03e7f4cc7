#pragma once

#include <memory>

namespace vornhald::plugins {

class IStoreReview;

class StoreReviewFactory {
public:
    // This build is for Android only: the review plug-in.
    static std::unique_ptr<IStoreReview> Create();
};

}  // namespace vornhald::plugins
