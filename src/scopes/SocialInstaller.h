#pragma once

#include "platform/di/IInstaller.h"

namespace kestrune {

// An installer of the application scope. The publishing platform's social profile service.
class SocialInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

}  // namespace kestrune
