#pragma once

#include "platform/di/LifetimeScope.h"

namespace kestrune {

// The session scope, on the root object of the game asset: the session presenter (its entry
// point), the game-action facade and the player feature controllers. A child of the
// application scope; destroyed with its object when the game reloads.
class SessionLifetimeScope : public di::LifetimeScope {
public:
    static void RegisterComponent();

protected:
    void Configure(di::ContainerBuilder& builder) override;
    LifetimeScope* FindParent() override;
};

}  // namespace kestrune
