/*
 * Builds a new Android review object, whose constructor already sets up the plug-in.
 */
#include "core/plugins/review/StoreReviewFactory.h"

#include "core/plugins/review/AndroidStoreReview.h"

namespace vornhald::plugins {

std::unique_ptr<IStoreReview> StoreReviewFactory::Create() {
    return std::make_unique<AndroidStoreReview>();
}

}  // namespace vornhald::plugins
