/*
 * Pins down how an Event delivers Raise to its handlers and how the Subscription returned by
 * Subscribe controls one registration. Each test subscribes lambdas that count or log their calls,
 * raises the event and compares the outcome. The later tests change the handler list while Raise
 * is still running, or end the event before its subscriptions.
 */
#include "core/types/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using vornhald::Event;
using vornhald::Subscription;

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> heard;
    auto a = event.Subscribe(
        [&](int n, const std::string& s) { heard.push_back("a" + s + std::to_string(n)); });
    auto b = event.Subscribe(
        [&](int n, const std::string& s) { heard.push_back("b" + s + std::to_string(n)); });
    event.Raise(1, "x");
    EXPECT_THAT(heard, testing::ElementsAre("ax1", "bx1"));
}

TEST(EventTest, DisposingOrDestroyingASubscriptionRemovesOnlyThatRegistration) {
    Event<> event;
    int calls = 0;
    auto first = event.Subscribe([&] { ++calls; });
    {
        auto second = event.Subscribe([&] { ++calls; });
        event.Raise();
        EXPECT_EQ(calls, 2);
    }
    // The inner subscription went out of scope, so this raise adds one call: 2 + 1 = 3.
    event.Raise();
    EXPECT_EQ(calls, 3);
    first.Dispose();
    // A second Dispose has to be harmless.
    first.Dispose();
    event.Raise();
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, MovingASubscriptionKeepsOneRegistration) {
    Event<> event;
    int calls = 0;
    Subscription moved;
    {
        auto original = event.Subscribe([&] { ++calls; });
        moved = std::move(original);
        // The moved-from subscription must be inactive, or its destructor at the end of the block
        // would remove the registration that moved now holds.
        EXPECT_FALSE(original.IsActive());
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    // Assigning over a live subscription disposes it first.
    moved = event.Subscribe([&] { calls += 10; });
    event.Raise();
    // 1 + 10 = 11; a surviving first handler would make it 12.
    EXPECT_EQ(calls, 11);
}

TEST(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAnyMore) {
    Event<> event;
    std::vector<std::string> heard;
    Subscription second;
    auto first = event.Subscribe([&] {
        heard.push_back("first");
        second.Dispose();
    });
    second = event.Subscribe([&] { heard.push_back("second"); });
    // Declared before it is assigned, because the handler disposes its own subscription through
    // this variable.
    Subscription third;
    third = event.Subscribe([&] {
        heard.push_back("third");
        third.Dispose();
    });
    event.Raise();
    event.Raise();
    // In the first raise "first" removes "second" before its turn, and "third" still runs although
    // it then removes itself. The second raise finds only "first".
    EXPECT_THAT(heard, testing::ElementsAre("first", "third", "first"));
}

TEST(EventTest, AHandlerAddedDuringARaiseHearsTheNextOne) {
    Event<> event;
    int late = 0;
    std::optional<Subscription> added;
    auto first = event.Subscribe([&] {
        // The check keeps the second raise from subscribing another handler.
        if (!added) added = event.Subscribe([&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(EventTest, AHandlerMayDestroyTheEventAndOutlivingSubscriptionsStayInert) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // The handler destroys the event while its Raise is still on the stack, so Raise may not touch
    // the event afterwards nor go on to the second handler.
    auto first = event->Subscribe([&] { event.reset(); });
    auto second = event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 0);
    first.Dispose();
    second.Dispose();
}

TEST(EventTest, ClearDropsEveryHandler) {
    Event<> event;
    int calls = 0;
    auto subscription = event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Raise();
    EXPECT_EQ(calls, 0);
    subscription.Dispose();
}

TEST(EventTest, AnEmptyHandlerIsNotSubscribed) {
    Event<> event;
    auto subscription = event.Subscribe(nullptr);
    // An empty handler yields an inactive subscription, so the raise below has nothing to call.
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise();
}

}  // namespace
