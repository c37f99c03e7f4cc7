/*
 * Sets up the container of a game session as a child of the application's. Configure only records
 * factories and lifetimes; the lambdas run later, when something resolves their type, and take
 * what they need from the container passed to them. Types the lambdas resolve but Configure does
 * not register have to come from the parent that FindParent supplies.
 */
#include "app/scopes/SessionLifetimeScope.h"

#include "app/TimeUtil.h"
#include "app/analytics/AnalyticsService.h"
#include "app/presenter/GamePresenter.h"
#include "app/scopes/GameLifetimeScope.h"
#include "app/scopes/NoTutorial.h"
#include "app/scopes/SceneSessionUi.h"
#include "app/states/IBootWindows.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "player/Controller.h"
#include "player/IController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "server/game/SyncController.h"

namespace kestrune {

using di::Container;
using di::Lifetime;

// Makes the scope known to the component registry under its name; the empty function means there
// are no fields to bind.
void SessionLifetimeScope::RegisterComponent() {
    engine::ComponentRegistry::Register<SessionLifetimeScope>(
        "SessionLifetimeScope", [](SessionLifetimeScope&, engine::Binder&) {});
}

// The result is null when the scene has no application scope.
di::LifetimeScope* SessionLifetimeScope::FindParent() {
    return engine::GameObject::FindObjectOfType<GameLifetimeScope>(true);
}

void SessionLifetimeScope::Configure(di::ContainerBuilder& builder) {
    // Fetched here and captured by value, as the factory below runs after Configure has returned.
    engine::GameObject* asset = gameObject();
    // Registered both as an entry point and under its own type, so one singleton answers to
    // either.
    builder
        .RegisterFactory<GamePresenter>(
            Lifetime::Singleton,
            [](Container& scope) {
                GamePresenter::Services services;
                // The UI and the tutorial are registered below; the windows, the three controllers
                // and the analytics have to come from the parent scope.
                services.ui = scope.Resolve<ISessionUi>();
                services.windows = scope.Resolve<IBootWindows>();
                services.playerController = scope.Resolve<PlayerController>();
                services.settingsController = scope.Resolve<SettingsController>();
                services.tutorialController = scope.Resolve<IGameTutorial>();
                services.analyticsService = scope.Resolve<AnalyticsService>();
                services.syncController = scope.Resolve<SyncController>();
                return std::make_shared<GamePresenter>(std::move(services));
            })
        .As<di::IStartable>()
        .AsSelf();
    builder
        .RegisterFactory<SceneSessionUi>(
            Lifetime::Scoped,
            [asset](Container&) { return std::make_shared<SceneSessionUi>(asset); })
        .As<ISessionUi>();
    builder.Register<NoTutorial>(Lifetime::Singleton).As<IGameTutorial>();
    builder.Register<TimeUtil>(Lifetime::Singleton);
    // Reachable as itself and through the general controller interface.
    builder
        .RegisterFactory<MoneyController>(
            Lifetime::Singleton,
            [](Container& scope) {
                return std::make_shared<MoneyController>(scope.Resolve<PlayerController>());
            })
        .As<IController>()
        .AsSelf();
}

}  // namespace kestrune
