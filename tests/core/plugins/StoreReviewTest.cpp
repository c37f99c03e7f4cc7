/*
 * Drives the Android store review wrapper and its static facade, and reads what reached the Java
 * plugin class from the calls recorded by the fixture's bridge. Building the wrapper sends
 * Initialize and puts the StoreListener object in place; each request then adds one CreateReview.
 * Answers travel the other way, as named messages sent to that object, so the object must exist
 * before a report arrives.
 */
#include "core/logging/FreshProcess.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/review/AndroidStoreReview.h"
#include "core/plugins/review/AndroidStoreReviewListener.h"
#include "core/plugins/review/StoreReview.h"
#include "platform/engine/core/GameObject.h"
#include "support/PluginMessages.h"

#include <gtest/gtest.h>

namespace vornhald::plugins {
namespace {

constexpr const char* kPlugin = AndroidStoreReview::PLUGIN_CLASS;

class StoreReviewTest : public testsupport_core::PluginTest {};

TEST_F(StoreReviewTest, InitialisesThePluginOnceAndCreatesAReviewPerRequest) {
    AndroidStoreReview review;
    EXPECT_NE(engine::GameObject::Find("StoreListener"), nullptr);
    EXPECT_EQ(bridge->CallsTo(kPlugin, "Initialize").size(), 1u);
    EXPECT_TRUE(bridge->CallsTo(kPlugin, "CreateReview").empty());

    review.RequestReview();
    review.RequestReview();
    EXPECT_EQ(bridge->CallsTo(kPlugin, "Initialize").size(), 1u);
    EXPECT_EQ(bridge->CallsTo(kPlugin, "CreateReview").size(), 2u);
}

TEST_F(StoreReviewTest, EveryReportOfTheReviewFlowIsAccepted) {
    AndroidStoreReview review;
    // The reports are delivered by method name to the object that the constructor above created.
    // Only the absence of an exception is checked, not an effect on the review.
    for (const char* report : {"OnRequestReviewFlowComplete", "OnRequestReviewFlowFailure",
                               "OnLaunchReviewFlowComplete", "OnLaunchReviewFlowFailure"}) {
        EXPECT_NO_THROW(testsupport::SendPluginMessage("StoreListener", report, "info")) << report;
    }
}

TEST_F(StoreReviewTest, TheFacadeInitialisesThePluginAtFirstUseOnly) {
    // The facade keeps its setup for the life of the process, so the empty Initialize list below
    // can only be relied on where no earlier test has used it.
    testsupport_core::RunInFreshProcess([&] {
        EXPECT_TRUE(bridge->CallsTo(kPlugin, "Initialize").empty());
        StoreReview::RequestReview();
        StoreReview::RequestReview();
        EXPECT_EQ(bridge->CallsTo(kPlugin, "Initialize").size(), 1u);
        EXPECT_EQ(bridge->CallsTo(kPlugin, "CreateReview").size(), 2u);
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<AndroidStoreReviewListener>().size(), 1u);
    });
}

}  // namespace
}  // namespace vornhald::plugins
