#pragma once

#include "platform/di/LifetimeScope.h"

#include <memory>
#include <vector>

namespace di {
class IInstaller;
}

namespace kestrune {

// The application scope, on the root object of the first scene: the long-lived services, the
// state machine (its entry point) and the three states, for the whole process.
class GameLifetimeScope : public di::LifetimeScope {
public:
    static void RegisterComponent();

    GameLifetimeScope();
    ~GameLifetimeScope() override;

protected:
    void Configure(di::ContainerBuilder& builder) override;

private:
    std::vector<std::unique_ptr<di::IInstaller>> _installers;
};

}  // namespace kestrune
