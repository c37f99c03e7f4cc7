#pragma once

#include "core/plugins/review/IStoreReview.h"
#include "platform/android/JavaClass.h"

namespace vornhald::plugins {

// The review plug-in runs the store's review flow; it reports each step to the listener object
// "StoreListener", where the answers are dropped.
class AndroidStoreReview : public IStoreReview {
public:
    static constexpr const char* PLUGIN_CLASS = "com.vornhald.review.ReviewDelegate";

    // Gets or creates the listener object, then initialises the plug-in once.
    AndroidStoreReview();

    void RequestReview() override;

private:
    android::JavaClass _javaClass;
};

}  // namespace vornhald::plugins
