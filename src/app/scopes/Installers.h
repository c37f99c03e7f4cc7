#pragma once

#include "platform/di/IInstaller.h"

namespace kestrune {

// The application scope's installers, run in this order. None carries state.

// Billing callbacks, payments, the purchase manager over the store's module and the purchases
// service.
class PurchasingInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

// The three states, each as a BaseState of the scope.
class StateMachineInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

// The reload message (keyed by state type, a flag) and the payment results.
class MessageBrokerInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

// The publishing platform's social profile service.
class SocialInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

// The attribution and the game's own analytics sinks, their composite and the service.
class AnalyticsInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

}  // namespace kestrune
