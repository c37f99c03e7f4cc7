#pragma once

#include "platform/di/IInstaller.h"

namespace kestrune {

// An installer of the application scope. The reload message (keyed by state type, a flag) and the
// payment results.
class MessageBrokerInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

}  // namespace kestrune
