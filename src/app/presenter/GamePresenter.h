#pragma once

#include "core/juggler/IPauseHandler.h"
#include "core/juggler/IQuitHandler.h"
#include "core/juggler/IUpdateHandler.h"
#include "core/types/Event.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IStartable.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kestrune {

class AnalyticsService;
class GameController;
class IBootWindows;
class IGameHudDropController;
class IGameTutorial;
class ISessionUi;
class NotificationService;
class PlayerController;
class SettingsController;
class SyncController;

// The entry point of the session scope: opens the session (notifications, panels, the first
// tutorial steps, the collections screen, the game-action facade, reward flights, offline
// events, synchronisation, the back key, the later tutorial steps), then presents offline and
// administrator rewards. Receives the application's pause, resume and quit.
class GamePresenter final : public di::IStartable,
                            public di::IDisposable,
                            public vornhald::IPauseHandler,
                            public vornhald::IQuitHandler,
                            public vornhald::IUpdateHandler {
public:
    struct Services {
        std::shared_ptr<ISessionUi> ui;
        std::shared_ptr<IBootWindows> windows;
        std::shared_ptr<PlayerController> playerController;
        std::shared_ptr<SettingsController> settingsController;
        std::shared_ptr<GameController> gameController;
        std::shared_ptr<IGameTutorial> tutorialController;
        std::shared_ptr<IGameHudDropController> gameHudDropController;
        std::shared_ptr<AnalyticsService> analyticsService;
        std::shared_ptr<NotificationService> notificationService;
        std::shared_ptr<SyncController> syncController;
        // True once the application has entered the game state (the loading screen and the
        // first-run consent windows are behind it); none counts as entered.
        std::function<bool()> gameEntered;
    };

    // The tutorial steps of the opening, before and after the back key starts working.
    static constexpr std::int32_t FirstSteps[] = {1, 2};
    static constexpr std::int32_t LaterSteps[] = {3, 4, 18, 19, 10, 13, 15, 16};
    static constexpr std::int32_t TriggerShowLevelUpWindow = 14;
    static constexpr std::int32_t TriggerShowRewardLevelUpWindow = 19;
    static constexpr int OfflineDropDelayMilliseconds = 500;

    explicit GamePresenter(Services services);
    ~GamePresenter() override;

    void Start() override;
    tasks::Task<void> RunAsync();
    void StartSync();
    // The back-key loop: from now on every frame.
    void StartUpdates();
    void OnUpdate() override;
    tasks::Task<void> TryShowOfflineDrop();
    tasks::Task<void> TryShowAdminRewards();
    void TryShowAfterShowTutor(std::int32_t step);
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;
    void Dispose() override;

    // Raised when the session's opening has run to its end.
    vornhald::Event<> OnOpened;

private:
    Services _s;
    bool _updating = false;
    bool _registered = false;
    vornhald::Subscription _afterTutor;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
