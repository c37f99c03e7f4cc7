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

    // The player feature controllers, each as IController and as itself, one per session, and
    // the drop controller over them. They resolve what the session's other registrations give:
    // the player and settings controllers, the analytics service, the targeting service, the
    // chest reward windows, the offer windows, requests and screens, the HUD's banner
    // (INotificationPanel, may be null), the notification screens and windows, the share
    // windows, sheet and requests; the tutorial controller and the dungeon model among them
    // resolve the session's views and windows as well. The tests build their controllers
    // through this too, resolving only those whose seams they give.
    static void RegisterPlayerControllers(di::ContainerBuilder& builder);

protected:
    void Configure(di::ContainerBuilder& builder) override;
    LifetimeScope* FindParent() override;
};

}  // namespace kestrune
