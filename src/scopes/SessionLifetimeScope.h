#pragma once

#include "platform/di/LifetimeScope.h"

namespace kestrune {

// The session scope, on the root object of the game asset: the session presenter (its entry
// point), the HUD's panels manager, the screens manager, the game-action facade, the drop
// controllers, the local notifications and the player feature controllers. A child of the
// application scope; destroyed with its object when the game reloads. The game asset's content
// (GameContent) supplies the pages and panels; a panel it lacks is made from the game UI
// bundle's template of that panel.
class SessionLifetimeScope : public di::LifetimeScope {
public:
    static void RegisterComponent();

protected:
    void Configure(di::ContainerBuilder& builder) override;
    LifetimeScope* FindParent() override;

private:
    // The player feature controllers, each as IController and as itself.
    static void RegisterPlayerControllers(di::ContainerBuilder& builder);
};

}  // namespace kestrune
