#include "core/plugins/review/StoreReview.h"

#include "core/plugins/review/IStoreReview.h"
#include "core/plugins/review/StoreReviewFactory.h"

#include <memory>

namespace vornhald::plugins {
namespace {

IStoreReview* Review() {
    static const std::unique_ptr<IStoreReview> s_review = StoreReviewFactory::Create();
    return s_review.get();
}

}  // namespace

void StoreReview::RequestReview() {
    IStoreReview* review = Review();
    if (!review) return;
    review->RequestReview();
}

}  // namespace vornhald::plugins
