#pragma once

#include "platform/di/IInstaller.h"

namespace kestrune {

// An installer of the application scope. Billing callbacks, payments, the purchase manager over the
// store's module and the purchases service.
class PurchasingInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

}  // namespace kestrune
