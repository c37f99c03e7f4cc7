#pragma once

#include "platform/di/IInstaller.h"

namespace kestrune {

// An installer of the application scope. The three states, each as a BaseState of the scope.
class StateMachineInstaller final : public di::IInstaller {
public:
    void Install(di::ContainerBuilder& builder) override;
};

}  // namespace kestrune
