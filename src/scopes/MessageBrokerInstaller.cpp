/*
 * Registers one broker for each message type under both its publisher and its subscriber
 * interface. Both sides must resolve to the same singleton, since a message published on one
 * broker would not reach subscribers of another.
 */
#include "scopes/MessageBrokerInstaller.h"

#include "app/purchasing/PaymentResult.h"
#include "app/states/EStateType.h"
#include "platform/broker/KeyedMessageBroker.h"
#include "platform/broker/MessageBroker.h"
#include "platform/di/ContainerBuilder.h"

#include <memory>
#include <utility>

namespace kestrune {

using di::Container;
using di::Lifetime;

void MessageBrokerInstaller::Install(di::ContainerBuilder& builder) {
    builder.Register<broker::KeyedMessageBroker<EStateType, bool>>(Lifetime::Singleton)
        .As<broker::IPublisher<EStateType, bool>, broker::ISubscriber<EStateType, bool>>();
    builder.Register<broker::MessageBroker<PaymentResult>>(Lifetime::Singleton)
        .As<broker::IPublisher<PaymentResult>, broker::ISubscriber<PaymentResult>>();
}

}  // namespace kestrune
