/*
 * Composes the application's object graph. The constructor lines up the installers; Configure
 * first creates the objects that live for the whole process, then registers services as factories
 * or by type, then runs the installers and finally adds the components found in the scene. The
 * factories resolve their arguments when they run, so registration order does not have to follow
 * the dependencies. One static hook, which opens the debug overlay, is set in Configure and
 * cleared in the destructor.
 */
#include "scopes/GameLifetimeScope.h"

#include "app/InternetStatusHelper.h"
#include "app/UiScaler.h"
#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/AttributionAnalytics.h"
#include "app/analytics/IAnalytics.h"
#include "app/analytics/VornhaldAnalytics.h"
#include "app/logging/DebugLogger.h"
#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/PaymentFactory.h"
#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PurchaseManager.h"
#include "app/purchasing/PurchasesService.h"
#include "app/purchasing/PurchasingModuleFactory.h"
#include "app/social/ISocialService.h"
#include "app/social/OstrelleSocialService.h"
#include "app/states/EStateType.h"
#include "app/states/GameState.h"
#include "app/states/LoadingState.h"
#include "app/states/PreloadingGameState.h"
#include "app/states/StateMachine.h"
#include "content/library/ITargetingService.h"
#include "content/library/controller/GameLibraryController.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/IGameRequestControllerProbe.h"
#include "content/ui/UiFactory.h"
#include "core/juggler/Juggler.h"
#include "debug/HUDDelegate.h"
#include "platform/broker/IPublisher.h"
#include "platform/broker/KeyedMessageBroker.h"
#include "platform/broker/MessageBroker.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "player/storage/GameStorageController.h"
#include "player/targeting/TargetingService.h"
#include "scopes/AnalyticsInstaller.h"
#include "scopes/AppLoadingScreen.h"
#include "scopes/DebugOverlay.h"
#include "scopes/GameLoadingAssets.h"
#include "scopes/GameLogRequestSource.h"
#include "scopes/GameUiWindowTemplates.h"
#include "scopes/LibrarySettings.h"
#include "scopes/MessageBrokerInstaller.h"
#include "scopes/PurchasingInstaller.h"
#include "scopes/ServerLogRequestClient.h"
#include "scopes/SessionWindows.h"
#include "scopes/SocialInstaller.h"
#include "scopes/StateMachineInstaller.h"
#include "server/game/GameRequestController.h"
#include "server/game/SyncController.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/WindowsManager.h"

namespace kestrune {
namespace {

using di::Container;
using di::Lifetime;

// Whether start-up has made the game's server client yet.
class RequestControllerProbe final : public ui::IGameRequestControllerProbe {
public:
    bool IsGameRequestControllerCreated() const override {
        // Asks for the static instance on each call, so the answer changes as soon as the client
        // exists.
        return GameRequestController::Instance() != nullptr;
    }
};

}  // namespace

void GameLifetimeScope::RegisterComponent() {
    // The binding callback is empty because this component takes no values from the scene.
    engine::ComponentRegistry::Register<GameLifetimeScope>(
        "GameLifetimeScope", [](GameLifetimeScope&, engine::Binder&) {});
}

// The installers are only collected here; they run in this order near the end of Configure. The
// scope owns them.
GameLifetimeScope::GameLifetimeScope() {
    _installers.push_back(std::make_unique<PurchasingInstaller>());
    _installers.push_back(std::make_unique<StateMachineInstaller>());
    _installers.push_back(std::make_unique<MessageBrokerInstaller>());
    _installers.push_back(std::make_unique<SocialInstaller>());
    _installers.push_back(std::make_unique<AnalyticsInstaller>());
}

// The hook is static and would otherwise stay set after the scope is gone.
GameLifetimeScope::~GameLifetimeScope() { GameRequestController::SetAdministratorHook(nullptr); }

void GameLifetimeScope::Configure(di::ContainerBuilder& builder) {
    // An administrator's start-up opens the debug overlay.
    GameRequestController::SetAdministratorHook([] { debugging::HUDDelegate::Show(); });
    // The frame-loop hub lives beside the scope for the whole process.
    if (engine::GameObject::FindObjectOfType<vornhald::Juggler>(true) == nullptr) {
        // Created only when the search finds none, so configuring a second scope in the same
        // process reuses the first hub.
        auto hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        // Keeps the hub through scene changes, which would otherwise destroy it with the scene.
        engine::GameObject::DontDestroyOnLoad(hub.get());
    }
    // So does the remote error log, which sends through the game's server client (the loading
    // state starts its timer).
    if (engine::GameObject::FindObjectOfType<debugging::DebugLogger>(true) == nullptr) {
        auto holder = engine::GameObject::Create("DebugLogger");
        auto logger = holder->AddComponent<debugging::DebugLogger>();
        // The logger is made by the engine and not by the container, so its two collaborators are
        // set by hand.
        logger->SetRequestClient(std::make_shared<ServerLogRequestClient>());
        logger->SetGameRequestSource(std::make_shared<GameLogRequestSource>());
        engine::GameObject::DontDestroyOnLoad(holder.get());
    }

    builder.RegisterEntryPoint<StateMachine>(Lifetime::Singleton);
    builder.Register<ui::UiFactory>(Lifetime::Singleton);
    builder
        .RegisterFactory<LibrarySettings>(
            Lifetime::Singleton,
            [](Container& scope) {
                // Registered under ILibrarySettings, because the library controller below asks for
                // that interface and not for this class.
                return std::make_shared<LibrarySettings>(scope.Resolve<SettingsController>());
            })
        .As<ILibrarySettings>();
    builder.RegisterFactory<GameLibraryController>(Lifetime::Singleton, [](Container& scope) {
        return std::make_shared<GameLibraryController>(scope.Resolve<PlayerController>(),
                                                       scope.Resolve<ILibrarySettings>());
    });
    builder.Register<GameStorageController>(Lifetime::Singleton);
    builder.RegisterFactory<ui::GameAssetsController>(Lifetime::Singleton, [](Container&) {
        // The assets controller gets a probe instead of the server client, so it can be built
        // before the client exists and ask about it later.
        return std::make_shared<ui::GameAssetsController>(
            std::make_shared<RequestControllerProbe>());
    });
    // SyncController is registered further down; that works because this factory runs only when
    // the player controller is resolved.
    builder.RegisterFactory<PlayerController>(Lifetime::Singleton, [](Container& scope) {
        return std::make_shared<PlayerController>(scope.Resolve<GameStorageController>(),
                                                  scope.Resolve<SyncController>());
    });
    builder.RegisterFactory<SettingsController>(Lifetime::Singleton, [](Container& scope) {
        return std::make_shared<SettingsController>(scope.Resolve<GameStorageController>());
    });
    builder.Register<SyncController>(Lifetime::Singleton);
    builder.Register<ui::WindowsManager>(Lifetime::Singleton);
    // Registered without a factory: the container takes the constructor arguments from the type's
    // Dependencies list, here PlayerController and SettingsController. Changing that constructor
    // means changing the list as well.
    builder.Register<TargetingService>(Lifetime::Singleton).As<ITargetingService>();
    // Scoped, unlike its neighbours, so each scope that asks gets a helper of its own.
    builder.RegisterFactory<InternetStatusHelper>(Lifetime::Scoped, [](Container& scope) {
        // The raw pointer is borrowed; the manager stays owned by the container as a singleton.
        return std::make_shared<InternetStatusHelper>(scope.Resolve<ui::WindowsManager>().get());
    });

    // The windows manager as start-up and the session reach it, and the loading view.
    builder.RegisterFactory<GameUiWindowTemplates>(Lifetime::Singleton, [](Container& scope) {
        return std::make_shared<GameUiWindowTemplates>(scope.Resolve<ui::UiFactory>(),
                                                       scope.Resolve<ui::GameAssetsController>());
    });
    // One singleton stands behind all the window interfaces listed below, so start-up, errors,
    // offers and the HUD share the same state. AsSelf keeps it resolvable by its own class too. A
    // new window interface has to be added to this list before it can be resolved.
    builder
        .RegisterFactory<SessionWindows>(
            Lifetime::Singleton,
            [](Container& scope) {
                // Some of these services are registered later than this line: AnalyticsService by
                // its installer, AppContent and UiScaler at the end of Configure. Resolving
                // SessionWindows before Configure has finished would not find them.
                SessionWindows::Services services;
                services.manager = scope.Resolve<ui::WindowsManager>();
                services.templates = scope.Resolve<GameUiWindowTemplates>();
                services.uiFactory = scope.Resolve<ui::UiFactory>();
                services.appContent = scope.Resolve<AppContent>();
                services.playerController = scope.Resolve<PlayerController>();
                services.settingsController = scope.Resolve<SettingsController>();
                services.analyticsService = scope.Resolve<AnalyticsService>();
                services.reloadPublisher = scope.Resolve<broker::IPublisher<EStateType, bool>>();
                services.uiScaler = scope.Resolve<UiScaler>();
                return std::make_shared<SessionWindows>(std::move(services));
            })
        .As<IBootWindows, IErrorWindows, IPendingBillingWindows, IGameWindows, IOfferWindows,
            IShareWindows, INotificationWindows, ui::IHudWindows>()
        .AsSelf();
    builder
        .RegisterFactory<AppLoadingScreen>(Lifetime::Singleton,
                                           [](Container& scope) {
                                               return std::make_shared<AppLoadingScreen>(
                                                   scope.Resolve<AppContent>(),
                                                   scope.Resolve<ui::UiFactory>());
                                           })
        .As<ILoadingScreen>();
    builder
        .RegisterFactory<GameLoadingAssets>(
            Lifetime::Singleton,
            [](Container& scope) {
                // The scope keeps this singleton, so it gets only a weak pointer back; a shared
                // one would form a cycle and neither would be freed.
                return std::make_shared<GameLoadingAssets>(
                    scope.Resolve<AppContent>(), scope.Resolve<ui::GameAssetsController>(),
                    scope.Resolve<ui::UiFactory>(), scope.weak_from_this());
            })
        .As<ILoadingAssets>();

    // Each installer adds to the same builder, so its services can depend on those registered
    // above and the other way round.
    for (const auto& installer : _installers) installer->Install(builder);

    // Applies only when AppContent sits on the same object as this scope. Its built-ins are loaded
    // here, ahead of any factory that resolves the content.
    if (auto* content = gameObject()->GetComponent<AppContent>()) content->LoadBuiltIns();
    // Scene components are found in the hierarchy and not constructed. The loading screen, the
    // loading assets and the session windows all need AppContent from here.
    builder.RegisterComponentInHierarchy<AppContent>();
    // Only makes the overlay resolvable; placing it is a separate, later step.
    DebugOverlay::Register(builder);
    builder.RegisterComponentInHierarchy<UiScaler>();
}

}  // namespace kestrune
