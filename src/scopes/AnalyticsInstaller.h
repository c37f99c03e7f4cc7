#pragma once

#include "platform/di/IInstaller.h"

namespace kestrune {

// An installer of the application scope. The attribution and the game's own analytics sinks, their
// composite and the service.
class AnalyticsInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

}  // namespace kestrune
