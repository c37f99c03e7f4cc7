/*
 * Builds the container of one game session on the game asset's object, below the application
 * scope. Configure only records makers; objects appear when something resolves them, starting from
 * the startable hand-over and presenter. The presenter pulls in the session UI, whose maker
 * prepares the HUD and every page found in the asset, and through them most controllers. Since
 * makers resolve each other, their dependencies must not form a loop; the tutorial and the events
 * controller are wired in special ways to avoid one.
 */
#include "scopes/SessionLifetimeScope.h"

#include "app/CachedServerTimeSource.h"
#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/notifications/NotificationService.h"
#include "app/presenter/GamePresenter.h"
#include "app/purchasing/DropsController.h"
#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PurchasesService.h"
#include "app/states/IBootWindows.h"
#include "app/states/StateMachine.h"
#include "content/assets/IAssetFactory.h"
#include "content/library/IServerTimeSource.h"
#include "content/library/ITargetingService.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/UiFactory.h"
#include "platform/broker/ISubscriber.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "player/BankOffersController.h"
#include "player/BetRewardController.h"
#include "player/CharactersController.h"
#include "player/Controller.h"
#include "player/DailyQuestsController.h"
#include "player/DropController.h"
#include "player/EnergyController.h"
#include "player/EventsController.h"
#include "player/FixedQuestsController.h"
#include "player/FreeOffersController.h"
#include "player/GameController.h"
#include "player/GameRequestEventsHistory.h"
#include "player/GameServerRequests.h"
#include "player/IController.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/NewsController.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "player/ReadyCharOffersController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/SettingsController.h"
#include "player/ShareController.h"
#include "player/ShopOffersController.h"
#include "player/ShopScreenController.h"
#include "player/storage/GameStorageController.h"
#include "scopes/AppShareSheet.h"
#include "scopes/DebugSessionHandOver.h"
#include "scopes/FirstChoiceTutorial.h"
#include "scopes/GameLifetimeScope.h"
#include "scopes/SessionPageWindows.h"
#include "scopes/SessionScreens.h"
#include "scopes/SessionTutorial.h"
#include "scopes/SessionUi.h"
#include "scopes/SessionWindows.h"
#include "server/game/GameRequestController.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "tutorial/TutorialController.h"
#include "tutorial/screens/FirstChoiceHud.h"
#include "tutorial/screens/FirstChoiceRequests.h"
#include "tutorial/screens/TutorialChoiceScreen.h"
#include "tutorial/steps/FirstRunObjectControllers.h"
#include "tutorial/steps/ShowMeHowObjectControllers.h"
#include "ui/bets/BattleGameController.h"
#include "ui/bets/BetGameController.h"
#include "ui/bets/BetResultScreen.h"
#include "ui/bets/BetScreen.h"
#include "ui/bets/BetScreenTutorial.h"
#include "ui/bets/EventsFeed.h"
#include "ui/bets/EventsHud.h"
#include "ui/bets/EventsScreen.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/bets/NewsFeed.h"
#include "ui/collection/CharacterInfoScreen.h"
#include "ui/collection/CharacterLogItem.h"
#include "ui/collection/CharacterLogScreen.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/collection/InfoCharacterItem.h"
#include "ui/dungeons/DungeonBattleScreen.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonScreen.h"
#include "ui/dungeons/DungeonServerRequests.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/GameContent.h"
#include "ui/framework/GameContentPages.h"
#include "ui/framework/GameContentScreens.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/EnergyPanel.h"
#include "ui/hud/NotificationPanel.h"
#include "ui/hud/PanelsManager.h"
#include "ui/hud/ProfilePanel.h"
#include "ui/rewards/GameHudDropController.h"
#include "ui/shop/DailyQuestScreen.h"
#include "ui/shop/ShopScreen.h"

#include <memory>
#include <optional>
#include <utility>

namespace kestrune {
namespace {

using di::Container;
using di::Lifetime;

// Registers T as IController and as itself, one per session.
template <class T, class Make>
void RegisterPlayerController(di::ContainerBuilder& builder, Make make) {
    // The maker runs on resolve, not here, so controllers may be registered in any order. AsSelf
    // is needed because other makers ask for the concrete type, such as MoneyController.
    // DungeonController spells out the same chain by hand, as it goes under two more interfaces.
    builder.RegisterFactory<T>(Lifetime::Singleton, std::move(make))
        .template As<IController>()
        .AsSelf();
}

// The collections page's own services.
void InitCollections(ui::CollectionsScreen& collections, Container& scope,
                     ui::PanelsManager* panels, SessionPageWindows* windows) {
    ui::CollectionsScreen::Services services;
    services.panels = panels;
    services.characters = scope.Resolve<CharactersController>();
    services.modifiers = scope.Resolve<ModifiersController>();
    services.player = scope.Resolve<PlayerController>();
    services.settings = scope.Resolve<SettingsController>();
    services.analytics = scope.Resolve<AnalyticsService>();
    // The canvas is optional: without one, mainCanvas keeps its default value.
    if (engine::Canvas* canvas = scope.Resolve<AppContent>()->MainCanvas())
        services.mainCanvas = canvas->gameObject()->GetComponent<engine::RectTransform>();
    // From here on most services are plain pointers. The page does not keep them alive, the
    // container does, so the page must not use them once the session's container is gone.
    services.saveBurningCardOffers = scope.Resolve<SaveBurningCardOffersController>().get();
    services.targeting = scope.Resolve<ITargetingService>().get();
    services.serverTime = scope.Resolve<IServerTimeSource>().get();
    services.windows = windows;
    // A small wrapper made for this page alone and not registered; the bet result page gets its
    // own over the same game controller.
    services.battles =
        std::make_shared<ui::BattleGameController>(scope.Resolve<GameController>().get());
    services.tutorial = scope.Resolve<SessionTutorial>().get();
    services.dungeons = scope.Resolve<ui::DungeonController>().get();
    collections.Init(std::move(services));
}

// Each page's own services, besides the base page's.
void InitPage(ui::Screen* page, Container& scope, ui::PanelsManager* panels) {
    // Picks the page's branch by its real type. The first match wins, so a page class that derives
    // from another one in the chain has to be tested before its base. A page of no listed type
    // gets nothing beyond the base page's services. The panels must not be null, since some
    // branches dereference them.
    auto windows = scope.Resolve<SessionPageWindows>();
    auto game = scope.Resolve<GameController>();
    auto player = scope.Resolve<PlayerController>();
    auto settings = scope.Resolve<SettingsController>();
    auto analytics = scope.Resolve<AnalyticsService>();
    // This is the adapter with its controller already set. Some pages receive only a part of it:
    // the tutorial bet page gets a shared pointer that points at BetScreen() but shares ownership
    // of the whole adapter, so the part cannot outlive its owner.
    auto tutorial = scope.Resolve<SessionTutorial>();
    if (auto* collections = dynamic_cast<ui::CollectionsScreen*>(page)) {
        InitCollections(*collections, scope, panels, windows.get());
    } else if (auto* info = dynamic_cast<ui::CharacterInfoScreen*>(page)) {
        info->Init(scope.Resolve<CharactersController>(), scope.Resolve<ModifiersController>(),
                   player, settings, analytics, scope.Resolve<UiScaler>());
        info->SetWindows(windows.get());
    } else if (auto* log = dynamic_cast<ui::CharacterLogScreen*>(page)) {
        log->Init(scope.Resolve<CharactersController>(), player, settings, analytics,
                  scope.Resolve<ShareController>().get());
    } else if (auto* tutorialBets = dynamic_cast<ui::BetScreenTutorial*>(page)) {
        // Only the tutorial opens it.
        tutorialBets->Init(
            std::make_shared<ui::BetGameController>(game.get()), scope.Resolve<EnergyController>(),
            scope.Resolve<BetRewardController>(), player,
            std::shared_ptr<ui::IBetScreenTutorial>(tutorial, &tutorial->BetScreen()));
    } else if (auto* bets = dynamic_cast<ui::BetScreen*>(page)) {
        bets->Init(std::make_shared<ui::BetGameController>(game.get()),
                   scope.Resolve<EnergyController>(), scope.Resolve<BetRewardController>(), player,
                   settings, analytics, scope.Resolve<UiScaler>().get());
        bets->SetWindows(windows.get());
    } else if (auto* events = dynamic_cast<ui::EventsScreen*>(page)) {
        // The feed joins the session's events controller with a request history made just for this
        // page. EventsHud refers to the panels manager and the Events() pointer leads into the
        // tutorial adapter, so both of those must outlive the page's use of them.
        events->Init(std::make_shared<ui::EventsFeed>(scope.Resolve<EventsController>(),
                                                      std::make_shared<GameRequestEventsHistory>()),
                     std::make_shared<ui::EventsHud>(*panels), scope.Resolve<AppContent>().get(),
                     &tutorial->Events(), player, settings, analytics.get(),
                     std::make_shared<ui::NewsFeed>(scope.Resolve<NewsController>()),
                     windows.get());
    } else if (auto* shop = dynamic_cast<ui::ShopScreen*>(page)) {
        // PurchasesService comes from the application's installers and not from this scope, so the
        // same service carries on from one session to the next.
        shop->Construct(
            scope.Resolve<PurchasesService>(), scope.Resolve<FreeOffersController>(), analytics,
            player, settings, scope.Resolve<BankOffersController>(),
            scope.Resolve<ShopScreenController>(), scope.Resolve<ShopOffersController>(),
            scope.Resolve<ReadyCharOffersController>(), scope.Resolve<ITargetingService>());
    } else if (auto* quests = dynamic_cast<ui::DailyQuestScreen*>(page)) {
        quests->Init(scope.Resolve<DailyQuestsController>(), scope.Resolve<FixedQuestsController>(),
                     analytics, player, settings, tutorial.get(),
                     scope.Resolve<CharactersController>(), scope.Resolve<ModifiersController>(),
                     scope.Resolve<EnergyController>(), scope.Resolve<ITargetingService>());
        // The game controller's quest operations are the page's own default.
        quests->SetQuestServices(nullptr, windows.get());
    } else if (auto* result = dynamic_cast<ui::BetResultScreen*>(page)) {
        result->Init(scope.Resolve<UiScaler>(),
                     std::make_shared<ui::BattleGameController>(game.get()), windows.get());
    } else if (auto* choice = dynamic_cast<ui::TutorialChoiceScreen*>(page)) {
        // The application may have no loading screen object, or one without the component; the
        // first-choice HUD then gets a null pointer.
        auto* loading = scope.Resolve<AppContent>()->LoadingScreen();
        // The requests object holds on to the server client and the game by reference, so it is
        // made only when a client exists. Otherwise the page is given null and has no way to send
        // its choice through it.
        choice->Init(
            scope.Resolve<FirstChoiceTutorial>().get(),
            std::make_shared<FirstChoiceHud>(
                *panels,
                loading != nullptr ? loading->GetComponent<ui::loading::LoadingScreen>() : nullptr),
            scope.Resolve<CharactersController>(), analytics, player, settings,
            GameRequestController::Instance() != nullptr
                ? std::make_shared<FirstChoiceRequests>(*GameRequestController::Instance(), *game)
                : nullptr);
    } else if (auto* dungeonBattle = dynamic_cast<ui::DungeonBattleScreen*>(page)) {
        // This page takes the panels manager as a shared pointer, which the plain pointer passed
        // in cannot give, so it is resolved again. The scoped registration returns the same
        // instance.
        dungeonBattle->Init(scope.Resolve<ui::DungeonController>(),
                            scope.Resolve<CharactersController>(),
                            scope.Resolve<ui::PanelsManager>(), player, settings, analytics);
    } else if (auto* map = dynamic_cast<ui::DungeonScreen*>(page)) {
        // The map, and the leagues window that leads to it from the HUD and the collection.
        auto dungeons = scope.Resolve<ui::DungeonController>();
        map->Init(dungeons, player, settings, analytics, tutorial.get());
        map->SetWindows(windows.get());
        // Preparing the map page also gives the dungeon controller to both window objects. An
        // asset without a dungeon page skips this branch, and neither of them receives it from
        // here.
        windows->SetDungeonController(dungeons);
        scope.Resolve<SessionWindows>()->SetDungeonLeaguesServices(
            dungeons, scope.Resolve<ui::ScreensManager>());
    }
}

// The makers of the tutorial steps' object controllers: one registration function per family
// (first-run steps, show-me-how scenarios).
std::vector<TutorialController::ObjectControllerRegistration> TutorialObjectMakers() {
    // Translates the general services into the set the first-run steps take, adding the server
    // client. The client is looked up when the registration runs, not when this list is made, and
    // may be null.
    const auto firstRun = [](TutorialObjectControllerFactory& factory,
                             const TutorialObjectServices& services) {
        FirstRunObjectServices own;
        own.screensManager = services.screensManager;
        own.windowsManager = services.windowsManager;
        own.panelsManager = services.panelsManager;
        own.events = services.events;
        own.requests = GameRequestController::Instance();
        own.tutorial = services.tutorial;
        RegisterFirstRunObjectControllers(factory, own);
    };
    // The show-me-how function already has the expected signature, so it goes in without a
    // wrapper.
    return {firstRun, RegisterShowMeHowObjectControllers};
}

// The adapter through which the game, the presenter and the views reach the tutorial
// controller, before the controller is given to it.
struct BareSessionTutorial {
    // Wrapped in a type of its own so that the container can hold the adapter under a second key.
    // Resolving this type gives the adapter alone, while resolving SessionTutorial also makes the
    // controller.
    std::shared_ptr<SessionTutorial> adapter;
};

// The tutorial controller, made with the other feature controllers and handed to its adapter;
// the object controllers of its steps come from TutorialObjectMakers.
std::shared_ptr<TutorialController> MakeTutorialController(Container& scope) {
    // Must ask for the bare adapter. Resolving SessionTutorial here would run its maker, which
    // resolves TutorialController, which is the object being made now, and the chain would never
    // end.
    const std::shared_ptr<SessionTutorial> tutorial = scope.Resolve<BareSessionTutorial>()->adapter;
    auto game = scope.Resolve<GameController>();
    TutorialController::Services services;
    services.player = scope.Resolve<PlayerController>();
    // All services but the player are handed over as plain pointers, so the controller relies on
    // the container to keep them alive and adds no ownership loops of its own.
    services.screensManager = scope.Resolve<ui::ScreensManager>().get();
    services.windowsManager = scope.Resolve<ui::WindowsManager>().get();
    services.uiScaler = scope.Resolve<UiScaler>().get();
    services.gameController = game.get();
    services.events = scope.Resolve<EventsController>().get();
    services.panels = scope.Resolve<ui::PanelsManager>().get();
    services.characters = scope.Resolve<CharactersController>().get();
    services.appContent = scope.Resolve<AppContent>().get();
    services.uiFactory = scope.Resolve<ui::UiFactory>().get();
    services.analytics = scope.Resolve<AnalyticsService>().get();
    services.settings = scope.Resolve<SettingsController>().get();
    services.dailyQuests = scope.Resolve<DailyQuestsController>().get();
    services.fixedQuests = scope.Resolve<FixedQuestsController>().get();
    services.news = scope.Resolve<NewsController>().get();
    services.dungeons = scope.Resolve<ui::DungeonController>().get();
    services.choiceScreens = tutorial.get();
    auto controller =
        std::make_shared<TutorialController>(std::move(services), TutorialObjectMakers());
    // The adapter gets its controller before the game gets the adapter, so the game is never
    // handed an adapter that has nothing behind it. The game receives the adapter and not the
    // controller: the shared pointer owns the whole SessionTutorial but points at its
    // ITutorialController side.
    tutorial->SetController(controller);
    game->SetTutorialController(std::shared_ptr<ITutorialController>(
        tutorial, static_cast<ITutorialController*>(tutorial.get())));
    return controller;
}

// Three registrations that split the making of the tutorial in two. For example, resolving
// IGameTutorial runs the SessionTutorial maker, which resolves TutorialController;
// MakeTutorialController then resolves the bare adapter, joins the two and returns. Back in the
// first maker, the same adapter is fetched again, now complete, and handed out.
void RegisterTutorial(di::ContainerBuilder& builder) {
    builder.RegisterFactory<FirstChoiceTutorial>(Lifetime::Scoped, [](Container& scope) {
        return std::make_shared<FirstChoiceTutorial>(scope.Resolve<SessionTutorial>());
    });
    builder.RegisterFactory<BareSessionTutorial>(Lifetime::Singleton, [](Container& scope) {
        auto appContent = scope.Resolve<AppContent>();
        // The adapter gets shared pointers to the windows manager and the UI factory but only a
        // plain pointer to the game controller. The game is given a shared pointer to the adapter,
        // so a shared one back could keep both alive for good.
        SessionTutorial::Windows seams{scope.Resolve<ui::WindowsManager>(),
                                       scope.Resolve<ui::UiFactory>(), appContent->Audio()};
        return std::make_shared<BareSessionTutorial>(BareSessionTutorial{
            std::make_shared<SessionTutorial>(scope.Resolve<ui::ScreensManager>(),
                                              scope.Resolve<GameController>().get(), seams)});
    });
    // The adapter comes with its controller.
    builder
        .RegisterFactory<SessionTutorial>(Lifetime::Singleton,
                                          [](Container& scope) {
                                              // Resolved for its side effect, and the result is
                                              // dropped. Without this line the adapter below could
                                              // be handed out before any controller was set on it.
                                              scope.Resolve<TutorialController>();
                                              return scope.Resolve<BareSessionTutorial>()->adapter;
                                          })
        .As<IGameTutorial>()
        .AsSelf();
}

// The process-wide server client of this start, not owned by the session.
std::shared_ptr<GameRequestController> CurrentRequestController() {
    // Built with an empty owner, so the pointer reaches the client but never deletes it, and its
    // use count is zero. The client must therefore outlive whoever holds the pointer. With no
    // client at the moment of the call, the result is simply null, and it does not change if one
    // is created afterwards.
    return std::shared_ptr<GameRequestController>(std::shared_ptr<void>(),
                                                  GameRequestController::Instance());
}

}  // namespace

void SessionLifetimeScope::RegisterComponent() {
    // The binder is empty: the component has no serialized fields to fill, as Configure takes what
    // it needs from its own object and from the container.
    engine::ComponentRegistry::Register<SessionLifetimeScope>(
        "SessionLifetimeScope", [](SessionLifetimeScope&, engine::Binder&) {});
}

// Makes the application scope the parent by searching for its component. Types that the makers
// resolve but this class does not register, such as PurchasesService, AppContent or StateMachine,
// have to come from there.
di::LifetimeScope* SessionLifetimeScope::FindParent() {
    return engine::GameObject::FindObjectOfType<GameLifetimeScope>(true);
}

void SessionLifetimeScope::Configure(di::ContainerBuilder& builder) {
    // Both references are captured by value in the makers below, since those run after Configure
    // has returned. The content is null when the object has no GameContent component, as can
    // happen with the built-in game asset, to which GameLoadingAssets adds just this scope.
    // HudPanels and GamePages are then called with a null content and the object itself.
    engine::Ref<engine::GameObject> asset = gameObject();
    engine::Ref<GameContent> content = gameObject()->GetComponent<GameContent>();

    // Before the presenter, so that the overlay's cheats act on this session from its start.
    builder
        .RegisterFactory<DebugSessionHandOver>(
            Lifetime::Singleton,
            [](Container& scope) {
                // Handed a weak reference, because the container owns this object: a shared one
                // would form a loop and the session's container would never be released.
                return std::make_shared<DebugSessionHandOver>(scope.weak_from_this());
            })
        .As<di::IStartable>();
    builder
        .RegisterFactory<GamePresenter>(
            Lifetime::Singleton,
            [](Container& scope) {
                // The share controller is reached only through the windows manager, with which
                // it registers itself when it is made: it is made with the session.
                scope.Resolve<ShareController>();
                GamePresenter::Services services;
                // This line sets off the largest part of the session's making: the SessionUi maker
                // builds the HUD and the page list, then prepares each page, which in turn
                // resolves the feature controllers. Everything the pages need must be resolvable
                // by now.
                services.ui = scope.Resolve<ISessionUi>();
                services.windows = scope.Resolve<IBootWindows>();
                services.playerController = scope.Resolve<PlayerController>();
                services.settingsController = scope.Resolve<SettingsController>();
                services.gameController = scope.Resolve<GameController>();
                services.tutorialController = scope.Resolve<IGameTutorial>();
                services.gameHudDropController = scope.Resolve<GameHudDropController>();
                services.analyticsService = scope.Resolve<AnalyticsService>();
                services.notificationService = scope.Resolve<NotificationService>();
                services.syncController = scope.Resolve<SyncController>();
                // Tells whether the Game state has been entered. The state machine belongs to the
                // application, so it is held weakly and does not stay alive through the session.
                // If it is already gone the answer is true, so nothing keeps waiting for a state
                // that can no longer come.
                services.gameEntered =
                    [machine = std::weak_ptr<StateMachine>(scope.Resolve<StateMachine>())] {
                        const std::shared_ptr<StateMachine> running = machine.lock();
                        return !running || running->Current() == EStateType::Game;
                    };
                // The session's listener of finished purchases lives as long as the presenter.
                scope.Resolve<meta::DropsController>();
                return std::make_shared<GamePresenter>(std::move(services));
            })
        .As<di::IStartable>()
        .AsSelf();

    // The HUD and the pages of the game asset.
    builder.RegisterFactory<GameContent::Panels>(
        Lifetime::Scoped, [asset, content](Container& scope) {
            // Collected once per session and shared: the panels manager and the events controller
            // both resolve this same set.
            return std::make_shared<GameContent::Panels>(
                ui::HudPanels(content.get(), asset.get(), *scope.Resolve<ui::UiFactory>()));
        });
    builder.RegisterFactory<ui::PanelsManager>(Lifetime::Scoped, [](Container& scope) {
        // A copy on purpose, since it is moved into the manager at the end of this maker. Moving
        // from the registered set itself would empty it for the events controller, which reads the
        // notification panel from it.
        GameContent::Panels panels = *scope.Resolve<GameContent::Panels>();
        auto screens = scope.Resolve<ui::ScreensManager>();
        auto player = scope.Resolve<PlayerController>();
        auto energy = scope.Resolve<EnergyController>();
        auto characters = scope.Resolve<CharactersController>();
        auto windows = scope.Resolve<SessionWindows>();
        auto targeting = scope.Resolve<ITargetingService>();
        // Each panel is prepared only if the asset has its object and that object carries the
        // expected component, so an asset with just some of the panels still works. This happens
        // before the manager is made, which therefore receives panels that already have their
        // services.
        if (panels.ProfilePanel)
            if (auto* panel = panels.ProfilePanel->GetComponent<ui::ProfilePanel>())
                panel->Init(player);
        if (panels.EnergyPanel)
            if (auto* panel = panels.EnergyPanel->GetComponent<ui::EnergyPanel>())
                panel->Init(screens.get(), energy.get());
        if (panels.BottomPanel)
            if (auto* panel = panels.BottomPanel->GetComponent<ui::BottomPanel>())
                panel->Init(screens.get());
        if (panels.NotificationPanel)
            if (auto* panel = panels.NotificationPanel->GetComponent<ui::NotificationPanel>())
                panel->Init(screens.get(), characters.get(), player.get(),
                            scope.Resolve<SettingsController>().get(), targeting.get(),
                            scope.Resolve<IServerTimeSource>().get(), windows.get());
        // The windows manager given here is the SessionWindows object, not ui::WindowsManager.
        // Apart from rateUs, these are plain pointers to objects that the container keeps.
        ui::PanelsManager::Services services;
        services.player = player.get();
        services.money = scope.Resolve<MoneyController>().get();
        services.rateUs = scope.Resolve<RateUsController>();
        services.screensManager = screens.get();
        services.windowsManager = windows.get();
        services.events = scope.Resolve<EventsController>().get();
        services.characters = characters.get();
        services.modifiers = scope.Resolve<ModifiersController>().get();
        services.freeOffers = scope.Resolve<FreeOffersController>().get();
        services.dailyQuests = scope.Resolve<DailyQuestsController>().get();
        services.energy = energy.get();
        services.gameHudDropController = scope.Resolve<GameHudDropController>().get();
        return std::make_shared<ui::PanelsManager>(std::move(panels), services);
    });
    builder.RegisterFactory<GameContent::Screens>(
        Lifetime::Scoped, [asset, content](Container& scope) {
            const auto& gameUi = scope.Resolve<ui::GameAssetsController>()->GameUi();
            return std::make_shared<GameContent::Screens>(
                ui::GamePages(content.get(), asset.get(), gameUi.get()));
        });
    // The pages go in as they were found in the asset; they get their services only in the
    // SessionUi maker, which needs this manager to prepare them.
    builder.RegisterFactory<ui::ScreensManager>(Lifetime::Scoped, [](Container& scope) {
        return std::make_shared<ui::ScreensManager>(
            ui::PagesOf(*scope.Resolve<GameContent::Screens>()));
    });
    // The windows the pages open; the modification window reaches its own through it too.
    builder.RegisterFactory<SessionPageWindows>(Lifetime::Scoped, [](Container& scope) {
        // Besides making the page windows, this completes the windows manager: the modification
        // window's services, the not-enough windows and the purchases service are set here and not
        // where the manager is registered. InitPage resolves this type at its start, so the first
        // page prepared is enough to trigger it.
        auto manager = scope.Resolve<ui::WindowsManager>();
        auto windows =
            std::make_shared<SessionPageWindows>(manager, scope.Resolve<AnalyticsService>());
        manager->SetModificationServices(scope.Resolve<SessionTutorial>().get(), windows.get());
        manager->SetNotEnoughWindows(windows.get());
        manager->SetPurchasesService(scope.Resolve<PurchasesService>());
        return windows;
    });
    builder
        .RegisterFactory<SessionScreens>(
            Lifetime::Scoped,
            [](Container& scope) {
                // One adapter answers for three interfaces: the game controller asks for
                // IGameScreens, the events controller for INotificationScreens and the burning
                // card offers for IScreensManager, and all reach the same screens manager.
                return std::make_shared<SessionScreens>(scope.Resolve<ui::ScreensManager>());
            })
        .As<IGameScreens, INotificationScreens, IScreensManager>()
        .AsSelf();
    // The session's opening drives the HUD and the pages; each page is prepared first.
    builder
        .RegisterFactory<SessionUi>(
            Lifetime::Scoped,
            [](Container& scope) {
                auto screens = scope.Resolve<ui::ScreensManager>();
                auto windows = scope.Resolve<ui::WindowsManager>();
                auto game = scope.Resolve<GameController>();
                auto uiFactory = scope.Resolve<ui::UiFactory>();
                auto panels = scope.Resolve<ui::PanelsManager>();
                // Set before the pages are prepared, so that SessionWindows already knows the
                // session's screens when a page's own preparation uses it, as the dungeon map's
                // does.
                scope.Resolve<SessionWindows>()->SetScreensManager(screens);
                const ui::GameContentScreens pages =
                    ui::PagesOf(*scope.Resolve<GameContent::Screens>());
                // The list decides which pages are prepared: a page added to GameContentScreens
                // but not to this list would get neither the base services nor its own.
                for (const engine::Ref<ui::Screen>& page :
                     {pages.Tutorial1, pages.Tutorial2, pages.BetScreenTutorial, pages.Shop,
                      pages.Collections, pages.CharacterInfo, pages.CharacterLog, pages.Bet,
                      pages.BetResult, pages.Events, pages.DailyQuest, pages.Dungeon,
                      pages.DungeonBattle}) {
                    // An asset may leave pages out; a missing one is skipped here and not treated
                    // as an error.
                    if (!page) continue;
                    // The base page's services come first, then those of its concrete type, so
                    // InitPage always works on a page that already knows the screens, windows,
                    // game and UI factory.
                    page->Init(screens.get(), windows, game, uiFactory);
                    InitPage(page.get(), scope, panels.get());
                }
                return std::make_shared<SessionUi>(panels, screens);
            })
        .As<ISessionUi>();

    // The tutorial is missing from these arguments because its controller needs the game
    // controller first. MakeTutorialController closes the circle by calling SetTutorialController
    // once both exist, so code that runs in this constructor cannot count on a tutorial.
    builder.RegisterFactory<GameController>(Lifetime::Scoped, [](Container& scope) {
        auto game = std::make_shared<GameController>(
            scope.Resolve<PlayerController>(), scope.Resolve<SettingsController>(),
            scope.Resolve<DropController>(), scope.Resolve<MoneyController>(),
            scope.Resolve<EnergyController>(), scope.Resolve<CharactersController>(),
            scope.Resolve<ModifiersController>(), scope.Resolve<RateUsController>(),
            scope.Resolve<DailyQuestsController>(), scope.Resolve<FixedQuestsController>(),
            scope.Resolve<EventsController>(), scope.Resolve<IGameScreens>(),
            scope.Resolve<IGameWindows>(), scope.Resolve<AnalyticsService>(),
            scope.Resolve<BankOffersController>(), scope.Resolve<GameHudDropController>(),
            scope.Resolve<BetRewardController>(), scope.Resolve<ShopScreenController>(),
            scope.Resolve<SaveBurningCardOffersController>(), scope.Resolve<ShopOffersController>(),
            scope.Resolve<ReadyCharOffersController>(), scope.Resolve<IDungeonController>(),
            scope.Resolve<NewsController>());
        return game;
    });
    // Not to be confused with meta::DropsController below, which listens for payment results; this
    // one is built over the player's controllers and is used by the game and the HUD drops.
    builder.RegisterFactory<DropController>(Lifetime::Scoped, [](Container& scope) {
        return std::make_shared<DropController>(
            scope.Resolve<PlayerController>(), scope.Resolve<MoneyController>(),
            scope.Resolve<EnergyController>(), scope.Resolve<CharactersController>(),
            scope.Resolve<ModifiersController>(), scope.Resolve<RateUsController>());
    });
    builder.Register<TimeUtil>(Lifetime::Singleton);
    builder.Register<CachedServerTimeSource>(Lifetime::Singleton).As<IServerTimeSource>();
    builder
        .RegisterFactory<meta::DropsController>(
            Lifetime::Singleton,
            [](Container& scope) {
                // Initialize is called inside the maker, so whoever resolves this type gets it
                // already initialized, and it runs once per session. The presenter's maker
                // resolves it without keeping the result, which means the container alone holds
                // it.
                auto drops = std::make_shared<meta::DropsController>(
                    scope.Resolve<broker::ISubscriber<PaymentResult>>(), nullptr);
                drops->Initialize();
                return drops;
            })
        .AsSelf();
    builder.RegisterFactory<GameHudDropController>(Lifetime::Scoped, [](Container& scope) {
        auto appContent = scope.Resolve<AppContent>();
        // Only the UI factory, the drop, money and energy controllers are shared here; the windows
        // manager is a plain pointer. PanelsManager resolves this type, so its maker must not ask
        // for the panels manager in turn.
        return std::make_shared<GameHudDropController>(
            appContent->HudDropLayer(), scope.Resolve<ui::UiFactory>(),
            scope.Resolve<DropController>(), scope.Resolve<MoneyController>(),
            scope.Resolve<EnergyController>(), scope.Resolve<ui::WindowsManager>().get());
    });
    builder.RegisterFactory<NotificationService>(Lifetime::Scoped, [](Container& scope) {
        // Everything is borrowed through plain pointers, so the service is usable only as long as
        // the session's container and its parent keep these objects.
        return std::make_shared<NotificationService>(
            scope.Resolve<GameStorageController>().get(), scope.Resolve<AnalyticsService>().get(),
            scope.Resolve<PlayerController>().get(), scope.Resolve<SettingsController>().get(),
            scope.Resolve<CharactersController>().get(), scope.Resolve<EnergyController>().get(),
            scope.Resolve<MoneyController>().get(), scope.Resolve<FreeOffersController>().get(),
            scope.Resolve<DailyQuestsController>().get());
    });

    // Makers registered above already name these controllers. That works because none of them runs
    // before the container is built.
    RegisterPlayerControllers(builder);

    RegisterTutorial(builder);
    builder.Register<ui::DungeonServerRequests>(Lifetime::Singleton).As<ui::IDungeonRequests>();
    builder
        .RegisterFactory<AppShareSheet>(
            Lifetime::Singleton,
            [](Container& scope) {
                return std::make_shared<AppShareSheet>(scope.Resolve<AppContent>());
            })
        .As<IShareSheet>();
    // A single object serves both the ready character offers, as IOfferRequests, and sharing, as
    // IShareRequests.
    builder.Register<GameServerRequests>(Lifetime::Singleton).As<IOfferRequests, IShareRequests>();
}

// Registers the feature controllers, all of them built on the one PlayerController of the parent
// scope, so they work on the same player. Several also need each other: RateUsController asks for
// CharactersController, for instance. When adding a dependency, follow the chain first, because a
// controller that is resolved again while it is being made can never be finished.
void SessionLifetimeScope::RegisterPlayerControllers(di::ContainerBuilder& builder) {
    RegisterPlayerController<MoneyController>(builder, [](Container& scope) {
        return std::make_shared<MoneyController>(scope.Resolve<PlayerController>());
    });
    RegisterPlayerController<EnergyController>(builder, [](Container& scope) {
        // The server client is looked up when this controller is made and is only borrowed; it is
        // null if no client exists at that moment.
        return std::make_shared<EnergyController>(scope.Resolve<PlayerController>(),
                                                  CurrentRequestController());
    });
    RegisterPlayerController<CharactersController>(builder, [](Container& scope) {
        return std::make_shared<CharactersController>(scope.Resolve<PlayerController>(),
                                                      scope.Resolve<AnalyticsService>(),
                                                      scope.Resolve<SettingsController>());
    });
    RegisterPlayerController<ModifiersController>(builder, [](Container& scope) {
        return std::make_shared<ModifiersController>(scope.Resolve<PlayerController>(),
                                                     scope.Resolve<AnalyticsService>(),
                                                     scope.Resolve<SettingsController>());
    });
    // This maker does more than create: it also joins the controller to the session's adapter and
    // gives that adapter to the game. Being a singleton, it does so once, whether it is first
    // reached as IController, as itself or through SessionTutorial.
    RegisterPlayerController<TutorialController>(builder, MakeTutorialController);
    RegisterPlayerController<RateUsController>(builder, [](Container& scope) {
        return std::make_shared<RateUsController>(scope.Resolve<PlayerController>(),
                                                  scope.Resolve<CharactersController>(),
                                                  scope.Resolve<ITargetingService>());
    });
    RegisterPlayerController<BetRewardController>(builder, [](Container& scope) {
        return std::make_shared<BetRewardController>(scope.Resolve<PlayerController>(),
                                                     scope.Resolve<ui::WindowsManager>());
    });
    RegisterPlayerController<DailyQuestsController>(builder, [](Container& scope) {
        return std::make_shared<DailyQuestsController>(scope.Resolve<PlayerController>());
    });
    RegisterPlayerController<FreeOffersController>(builder, [](Container& scope) {
        return std::make_shared<FreeOffersController>(scope.Resolve<PlayerController>());
    });
    RegisterPlayerController<BankOffersController>(builder, [](Container& scope) {
        return std::make_shared<BankOffersController>(scope.Resolve<PlayerController>(),
                                                      scope.Resolve<ITargetingService>());
    });
    RegisterPlayerController<SaveBurningCardOffersController>(builder, [](Container& scope) {
        // The screens come through the IScreensManager side of SessionScreens, which needs only
        // the page list. Asking for the panels manager instead would draw in many more
        // controllers.
        return std::make_shared<SaveBurningCardOffersController>(
            scope.Resolve<PlayerController>(), scope.Resolve<CharactersController>(),
            scope.Resolve<ITargetingService>(), scope.Resolve<IOfferWindows>(),
            scope.Resolve<IScreensManager>());
    });
    RegisterPlayerController<ReadyCharOffersController>(builder, [](Container& scope) {
        // Its requests go through the GameServerRequests object registered in Configure.
        return std::make_shared<ReadyCharOffersController>(
            scope.Resolve<PlayerController>(), scope.Resolve<ITargetingService>(),
            scope.Resolve<IOfferRequests>(), scope.Resolve<IOfferWindows>());
    });
    RegisterPlayerController<ShopOffersController>(builder, [](Container& scope) {
        return std::make_shared<ShopOffersController>(scope.Resolve<PlayerController>(),
                                                      scope.Resolve<ITargetingService>());
    });
    RegisterPlayerController<EventsController>(builder, [](Container& scope) {
        // The HUD's banner strip, which lives with the game asset.
        auto panels = scope.Resolve<GameContent::Panels>();
        // Stays null when the asset has no notification panel. The maker reads the raw panel set
        // and not PanelsManager, because the panels manager's maker resolves EventsController and
        // the two would wait for each other.
        std::shared_ptr<INotificationPanel> banner;
        if (panels->NotificationPanel) {
            // Points at the panel component while sharing ownership of the panel set, so the set
            // lives as long as the banner pointer. If the object lacks the component, the pointer
            // is null as well.
            banner = std::shared_ptr<INotificationPanel>(
                panels, panels->NotificationPanel->GetComponent<ui::NotificationPanel>());
        }
        return std::make_shared<EventsController>(
            banner, scope.Resolve<PlayerController>(), scope.Resolve<INotificationScreens>(),
            scope.Resolve<INotificationWindows>(), scope.Resolve<CharactersController>(),
            scope.Resolve<EnergyController>(), scope.Resolve<MoneyController>(),
            scope.Resolve<RateUsController>());
    });
    RegisterPlayerController<ShareController>(builder, [](Container& scope) {
        // Nothing in the pages' list asks for sharing except the character log, so the presenter's
        // maker resolves this controller explicitly to be sure that it exists.
        return std::make_shared<ShareController>(
            scope.Resolve<PlayerController>(), scope.Resolve<IShareWindows>(),
            scope.Resolve<IShareSheet>(), scope.Resolve<IShareRequests>(),
            scope.Resolve<AnalyticsService>(), scope.Resolve<SettingsController>());
    });
    RegisterPlayerController<ShopScreenController>(builder, [](Container& scope) {
        return std::make_shared<ShopScreenController>(scope.Resolve<PlayerController>(),
                                                      scope.Resolve<ITargetingService>());
    });
    // The dungeon model is also what the collections page and the debug overlay's cheats ask of
    // the dungeons.
    builder
        .RegisterFactory<ui::DungeonController>(Lifetime::Singleton,
                                                [](Container& scope) {
                                                    // One instance stands behind all the registered
                                                    // types, so a cheat made through IDungeonCheats
                                                    // changes the same dungeons that the game sees
                                                    // through IDungeonController and the pages through
                                                    // the concrete type.
                                                    return std::make_shared<ui::DungeonController>(
                                                        scope.Resolve<PlayerController>(),
                                                        scope.Resolve<CharactersController>(),
                                                        scope.Resolve<ui::IDungeonRequests>());
                                                })
        .As<IController, IDungeonController, ui::IDungeonCheats>()
        .AsSelf();
    RegisterPlayerController<NewsController>(builder, [](Container& scope) {
        return std::make_shared<NewsController>(scope.Resolve<PlayerController>());
    });
    RegisterPlayerController<FixedQuestsController>(builder, [](Container& scope) {
        return std::make_shared<FixedQuestsController>(scope.Resolve<PlayerController>());
    });
}

}  // namespace kestrune
