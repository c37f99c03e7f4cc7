/*
 * Tells the container how to build the loading, preloading and game states, which are all resolved
 * as BaseState. The first two have factories that fill a Services struct from the scope and move
 * it into the state. Install has no container to resolve from, so a dependency is looked up only
 * when its state is made, and the order of installers does not matter for it.
 */
#include "scopes/StateMachineInstaller.h"

#include "app/InternetStatusHelper.h"
#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/PurchasesService.h"
#include "app/social/ISocialService.h"
#include "app/states/GameState.h"
#include "app/states/IBootWindows.h"
#include "app/states/ILoadingAssets.h"
#include "app/states/ILoadingScreen.h"
#include "app/states/LoadingState.h"
#include "app/states/PreloadingGameState.h"
#include "content/library/ITargetingService.h"
#include "content/library/controller/GameLibraryController.h"
#include "platform/broker/IPublisher.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "player/storage/GameStorageController.h"
#include "ui/framework/AppContent.h"

#include <memory>
#include <utility>

namespace kestrune {

using di::Container;
using di::Lifetime;

void StateMachineInstaller::Install(di::ContainerBuilder& builder) {
    // Scoped ties the state to the container scope that resolves it, and that same scope is passed
    // to the lambda for its dependencies.
    builder
        .RegisterFactory<LoadingState>(
            Lifetime::Scoped,
            [](Container& scope) {
                // Filled by field name, so a field added to LoadingState::Services compiles
                // without a line here and keeps its default value. Add the matching Resolve
                // together with the field.
                LoadingState::Services services;
                services.appContent = scope.Resolve<AppContent>();
                services.storageController = scope.Resolve<GameStorageController>();
                services.libraryController = scope.Resolve<GameLibraryController>();
                services.assets = scope.Resolve<ILoadingAssets>();
                services.uiScaler = scope.Resolve<UiScaler>();
                services.windows = scope.Resolve<IBootWindows>();
                services.loadingScreen = scope.Resolve<ILoadingScreen>();
                services.playerController = scope.Resolve<PlayerController>();
                services.settingsController = scope.Resolve<SettingsController>();
                services.purchasesService = scope.Resolve<PurchasesService>();
                services.targetingService = scope.Resolve<ITargetingService>();
                services.analyticsService = scope.Resolve<AnalyticsService>();
                // Needs the registration made by SocialInstaller in this scope or one it can
                // reach.
                services.socialService = scope.Resolve<ISocialService>();
                // Looked up by the full message type, EStateType with bool; a publisher of another
                // message type does not satisfy it.
                services.reloadPublisher = scope.Resolve<broker::IPublisher<EStateType, bool>>();
                services.internetStatusHelper = scope.Resolve<InternetStatusHelper>();
                return std::make_shared<LoadingState>(std::move(services));
            })
        .As<BaseState>();
    builder
        .RegisterFactory<PreloadingGameState>(
            Lifetime::Scoped,
            [](Container& scope) {
                // Six of these seven services are also asked for by LoadingState; only the billing
                // callback factory is particular to this state.
                PreloadingGameState::Services services;
                services.playerController = scope.Resolve<PlayerController>();
                services.settingsController = scope.Resolve<SettingsController>();
                services.windows = scope.Resolve<IBootWindows>();
                services.loadingScreen = scope.Resolve<ILoadingScreen>();
                services.analyticsService = scope.Resolve<AnalyticsService>();
                services.purchasesService = scope.Resolve<PurchasesService>();
                services.billingCallbackFactory = scope.Resolve<BillingCallbackFactory>();
                return std::make_shared<PreloadingGameState>(std::move(services));
            })
        .As<BaseState>();
    // No factory here: the container makes GameState itself, so its dependencies are not listed in
    // this installer.
    builder.Register<GameState>(Lifetime::Scoped).As<BaseState>();
}

}  // namespace kestrune
