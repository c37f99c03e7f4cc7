/*
 * Tests in-process messaging: MessageBroker delivers a message to its subscribers in order, and
 * KeyedMessageBroker only to those of the published key. Subscribe returns a Subscription that
 * keeps the handler connected until it is disposed or destroyed, which is why the tests hold on to
 * each one. Several cases change subscriptions from inside a handler or let a handler throw, since
 * Publish has to survive both. The last test wires brokers through the dependency container.
 */
#include "platform/broker/DisposableBag.h"
#include "platform/broker/KeyedMessageBroker.h"
#include "platform/broker/MessageBroker.h"
#include "platform/di/ContainerBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using broker::IPublisher;
using broker::ISubscriber;
using broker::KeyedMessageBroker;
using broker::MessageBroker;
using broker::Subscription;

enum class State { Loading = 0, Game = 2 };

TEST(BrokerTest, SubscribersHearPublishedMessagesInSubscriptionOrder) {
    MessageBroker<int> messages;
    std::vector<std::string> heard;
    // The returned subscription has to be kept; dropping it would disconnect the handler before
    // the first publish.
    auto first =
        messages.Subscribe([&](const int& m) { heard.push_back("a" + std::to_string(m)); });
    auto second =
        messages.Subscribe([&](const int& m) { heard.push_back("b" + std::to_string(m)); });
    messages.Publish(1);
    messages.Publish(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(BrokerTest, PublishingWithoutSubscribersDoesNothing) {
    MessageBroker<int> messages;
    KeyedMessageBroker<State, bool> keyed;
    EXPECT_NO_THROW(messages.Publish(1));
    EXPECT_NO_THROW(keyed.Publish(State::Game, true));
}

TEST(BrokerTest, DisposedOrDestroyedSubscriptionHearsNoMore) {
    MessageBroker<int> messages;
    int disposed = 0;
    int destroyed = 0;
    auto subscription = messages.Subscribe([&](const int&) { ++disposed; });
    {
        // Hears message 1 and is disconnected by leaving the block, with no call to Dispose.
        auto scoped = messages.Subscribe([&](const int&) { ++destroyed; });
        messages.Publish(1);
    }
    subscription.Dispose();
    // A second Dispose must be harmless, because owners may dispose by hand and still run the
    // destructor later.
    subscription.Dispose();
    messages.Publish(2);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(subscription.IsActive());
}

TEST(BrokerTest, ChangesDuringAPublishTakeEffectAsTheyShould) {
    MessageBroker<int> messages;
    std::vector<std::string> heard;
    // Declared ahead of the handler, which captures both by reference and changes them while a
    // publish is under way.
    Subscription second;
    Subscription late;
    auto first = messages.Subscribe([&](const int& m) {
        heard.push_back("first " + std::to_string(m));
        second.Dispose();  // not called again, not even later in this publish
        // Limits the new subscription to the first publish. Without the check, message 2 would
        // replace the late subscriber before it had heard anything.
        if (!late.IsActive()) {
            late = messages.Subscribe(
                [&](const int& n) { heard.push_back("late " + std::to_string(n)); });
        }
    });
    second =
        messages.Subscribe([&](const int& m) { heard.push_back("second " + std::to_string(m)); });
    messages.Publish(1);  // the late subscriber hears the next one only
    messages.Publish(2);
    // Message 1 reaches only the first handler: the second is disposed before its turn and the
    // late one joined after the publish began. Message 2 reaches the first and then the late one.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(BrokerTest, HandlerMayUnsubscribeItselfWhileCalled) {
    MessageBroker<int> messages;
    int calls = 0;
    Subscription self;
    // The handler disposes the subscription it is being called through, so the broker must not
    // destroy the running function or lose its place in the list.
    self = messages.Subscribe([&](const int&) {
        ++calls;
        self.Dispose();
    });
    messages.Publish(1);
    messages.Publish(2);
    EXPECT_EQ(calls, 1);
}

TEST(BrokerTest, KeyedSubscribersHearOnlyTheirKey) {
    KeyedMessageBroker<State, bool> reload;
    std::vector<bool> game;
    std::vector<bool> loading;
    auto a = reload.Subscribe(State::Game, [&](const bool& v) { game.push_back(v); });
    auto b = reload.Subscribe(State::Loading, [&](const bool& v) { loading.push_back(v); });
    reload.Publish(State::Game, true);
    reload.Publish(State::Game, false);
    a.Dispose();
    // Published after the Game subscription was disposed, so this value must be missing from the
    // list below.
    reload.Publish(State::Game, true);
    EXPECT_EQ(game, (std::vector<bool>{true, false}));
    EXPECT_TRUE(loading.empty());
}

TEST(BrokerTest, ThrowingHandlerReachesThePublisherAndTheBrokerStaysUsable) {
    MessageBroker<int> messages;
    int later = 0;
    Subscription removed;
    // The handler first removes a later subscriber and then throws for message 1, so the publish
    // is left halfway with a removal pending.
    auto thrower = messages.Subscribe([&](const int& m) {
        removed.Dispose();
        if (m == 1) throw std::runtime_error("handler failed");
    });
    removed = messages.Subscribe([&](const int&) { ++later; });
    EXPECT_THROW(messages.Publish(1), std::runtime_error);
    auto next = messages.Subscribe([&](const int&) { ++later; });
    messages.Publish(2);
    // Message 1 never reaches the removed handler. Message 2 no longer throws and reaches only the
    // new subscriber, which makes one call in all; a broker still stuck in the failed publish
    // would give another count.
    EXPECT_EQ(later, 1);
}

TEST(BrokerTest, SubscriptionOutlivingTheBrokerIsInert) {
    Subscription subscription;
    {
        MessageBroker<int> messages;
        // The broker dies at the end of this block while the subscription lives on, so Dispose
        // must not touch the destroyed broker.
        subscription = messages.Subscribe([](const int&) {});
    }
    EXPECT_NO_THROW(subscription.Dispose());
}

TEST(BrokerTest, BagDisposesEverySubscriptionItHolds) {
    MessageBroker<int> messages;
    int calls = 0;
    broker::DisposableBag bag;
    // The temporary subscription is moved into the bag, which then decides how long the handler
    // stays connected.
    bag.Add(messages.Subscribe([&](const int&) { ++calls; }));
    bag.Add(messages.Subscribe([&](const int&) { ++calls; }));
    messages.Publish(1);
    bag.Dispose();
    messages.Publish(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(bag.empty());
}

struct PaymentResult {
    std::string token;
};

TEST(BrokerTest, RegisteredInAScopePublisherAndSubscriberAreOneBroker) {
    // Each broker is registered once as a singleton under both of its interfaces. Were publisher
    // and subscriber resolved to separate objects, messages would be published where nobody
    // listens.
    di::ContainerBuilder builder;
    builder.Register<KeyedMessageBroker<State, bool>>(di::Lifetime::Singleton)
        .As<IPublisher<State, bool>, ISubscriber<State, bool>>();
    builder.Register<MessageBroker<PaymentResult>>(di::Lifetime::Singleton)
        .As<IPublisher<PaymentResult>, ISubscriber<PaymentResult>>();
    auto scope = builder.Build();
    auto child = scope->CreateChild(nullptr);

    bool reload = false;
    auto subscription = scope->Resolve<ISubscriber<State, bool>>()->Subscribe(
        State::Game, [&](const bool& value) { reload = value; });
    // Subscribing in the parent and publishing from the child shows that the child scope uses the
    // parent's singleton; the payment case below goes the other way round.
    child->Resolve<IPublisher<State, bool>>()->Publish(State::Game, true);
    EXPECT_TRUE(reload);

    std::string token;
    auto payments = child->Resolve<ISubscriber<PaymentResult>>()->Subscribe(
        [&](const PaymentResult& result) { token = result.token; });
    scope->Resolve<IPublisher<PaymentResult>>()->Publish({"token-1"});
    EXPECT_EQ(token, "token-1");
}

}  // namespace
