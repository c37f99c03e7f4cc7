/*
 * Drives the review plug-in through static Java calls, with setup done in the constructor.
 */
#include "core/plugins/review/AndroidStoreReview.h"

#include "core/plugins/review/AndroidStoreReviewListener.h"
#include "core/utils/ComponentUtility.h"

namespace vornhald::plugins {

AndroidStoreReview::AndroidStoreReview() : _javaClass(PLUGIN_CLASS) {
    // Comes before Initialize, so the listener exists before the plug-in can report.
    utils::ComponentUtility::FindOrCreateDontDestroyable<AndroidStoreReviewListener>(
        AndroidStoreReviewListener::LISTENER_OBJECT_NAME);
    _javaClass.CallStatic("Initialize");
}

void AndroidStoreReview::RequestReview() { _javaClass.CallStatic("CreateReview"); }

}  // namespace vornhald::plugins
