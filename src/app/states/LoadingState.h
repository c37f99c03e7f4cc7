#pragma once

#include "app/states/BaseState.h"
#include "platform/broker/IPublisher.h"
#include "player/SettingsData.h"

#include "app/social/UserProfile.h"

#include <memory>
#include <optional>

namespace kestrune {

class AnalyticsService;
class IAppContent;
class ControlClient;
class GameLibraryController;
class GameRequestController;
class GameStorageController;
class IBootWindows;
class ILoadingAssets;
class ILoadingScreen;
class ISocialService;
class ITargetingService;
class InternetStatusHelper;
class PlayerController;
class PurchasesService;
class SettingsController;
class UiScaler;

// The first state of every cycle: from a bare scene to a loaded session. In one awaited
// sequence it shows the loading screen, reads the settings, starts from fresh player records,
// loads the local game library, creates the game's server client, prepares assets, waits for
// the internet, runs the start-up requests, checks the app version and the library, starts
// audio, purchases and analytics, instantiates the game asset (which brings the session scope)
// and shows the privacy notice once.
class LoadingState final : public BaseState {
public:
    using ReloadPublisher = broker::IPublisher<EStateType, bool>;

    struct Services {
        std::shared_ptr<IAppContent> appContent;
        std::shared_ptr<GameStorageController> storageController;
        std::shared_ptr<GameLibraryController> libraryController;
        std::shared_ptr<ILoadingAssets> assets;
        std::shared_ptr<UiScaler> uiScaler;
        std::shared_ptr<IBootWindows> windows;
        std::shared_ptr<ILoadingScreen> loadingScreen;
        std::shared_ptr<PlayerController> playerController;
        std::shared_ptr<SettingsController> settingsController;
        std::shared_ptr<PurchasesService> purchasesService;
        std::shared_ptr<ITargetingService> targetingService;
        std::shared_ptr<AnalyticsService> analyticsService;
        std::shared_ptr<ISocialService> socialService;
        std::shared_ptr<ReloadPublisher> reloadPublisher;
        std::shared_ptr<InternetStatusHelper> internetStatusHelper;
    };

    // The stored settings' key and the privacy notice's key (as stored since the first release).
    static constexpr const char* PRIVACY_POLICY_KEY = "PrivacyPilicy";
    static constexpr int TargetFrameRate = 60;
    static constexpr int PrivacyPauseMilliseconds = 500;

    explicit LoadingState(Services services);
    ~LoadingState() override;

    EStateType StateType() const override { return EStateType::Loading; }
    tasks::Task<void> EnterAsync(tasks::CancellationToken token) override;
    EStateType Next() override;

    // The client settings of the loaded control library; null before one is loaded.
    static const ControlClient* Controls();
    // The request controller made by the last pass.
    const std::shared_ptr<GameRequestController>& RequestController() const {
        return _requestController;
    }

private:
    tasks::Task<void> SetupUserProfile(std::optional<UserProfile> profile);
    // A start-up step that failed: the disconnection window, whose continue (the connection
    // there) lets the step try again, and whose exit leaves. `loadLocalTexts` for a step that
    // comes before the local library (and its texts) is loaded.
    tasks::Task<void> WaitForRetry(bool loadLocalTexts);
    tasks::Task<void> LoadSettingsData();
    void LoadSettings();
    void LoadLocalData();
    void CreateRequestController();
    tasks::Task<void> InitAssetController();
    tasks::Task<void> InitAssetControllerAgain();
    tasks::Task<void> ActivateAndCheckInternet();
    tasks::Task<void> SendStartUpRequests();
    tasks::Task<void> SyncGetData();
    void FlushFileCache();
    tasks::Task<void> TryOpenPrivacyPolicy();
    void SetProgress(float value);

    Services _s;
    SettingsData _settingsData;
    std::shared_ptr<GameRequestController> _requestController;
    bool _assetsHelperInitialized = false;
    // The bundles the first asset-controller start of this pass loaded, as StartUpBundles tells.
    std::string _startedBundles;
    // Whether a failed step prepared the windows before their step.
    bool _earlyWindows = false;
};

}  // namespace kestrune
