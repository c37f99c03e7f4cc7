#pragma once

namespace vornhald::plugins {

// The store's in-app review, through the implementation its factory picks at first use. The
// outcome is not reported.
class StoreReview {
public:
    static void RequestReview();
};

}  // namespace vornhald::plugins
