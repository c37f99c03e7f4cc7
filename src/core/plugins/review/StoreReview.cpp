/*
 * Passes the request through the shared facade to the review object the factory builds, so callers
 * do not depend on the Android class.
 */
#include "core/plugins/review/StoreReview.h"

#include "core/plugins/PlatformFacade.h"
#include "core/plugins/review/IStoreReview.h"
#include "core/plugins/review/StoreReviewFactory.h"

namespace vornhald::plugins {
namespace {

using Facade = PlatformFacade<IStoreReview, StoreReviewFactory>;

}  // namespace

void StoreReview::RequestReview() {
    Facade::With([](IStoreReview& review) { review.RequestReview(); });
}

}  // namespace vornhald::plugins
