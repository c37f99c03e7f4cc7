#include "app/states/LoadingState.h"

#include "app/InternetStatusHelper.h"
#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/logging/DebugLogger.h"
#include "app/purchasing/PurchasesService.h"
#include "app/social/ISocialService.h"
#include "app/social/UserProfile.h"
#include "app/states/IBootWindows.h"
#include "app/states/ILoadingAssets.h"
#include "app/states/ILoadingScreen.h"
#include "app/support/GameFeedback.h"
#include "content/assets/IStaticUrlSource.h"
#include "content/assets/WebAssetBundleLoader.h"
#include "content/audio/AppAudio.h"
#include "content/audio/AudioController.h"
#include "content/cache/CacheContainer.h"
#include "content/cache/CacheManager.h"
#include "content/cache/ExpirationPolicy.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/library/BankLibrary.h"
#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "content/library/controller/GameLibraryController.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/IAppContent.h"
#include "core/config/ConfigurationData.h"
#include "core/juggler/Juggler.h"
#include "core/library/BundleLibItem.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/OnlineServices.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/haptics/Haptics.h"
#include "platform/json/FieldSerializer.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Waits.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "player/SettingsController.h"
#include "player/storage/GameStorageController.h"
#include "server/game/GameRequestController.h"
#include "server/responses/SyncGetDataResponse.h"

#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kestrune {
namespace {

using vornhald::debugging::Debug;

constexpr auto PlayerCacheExpiration = std::chrono::seconds(604800);
constexpr auto OpponentsCacheExpiration = std::chrono::seconds(86400);

// The bundle loaders' download addresses, from the current server client.
class RequestStaticUrls final : public vornhald::assets::IStaticUrlSource {
public:
    std::string GetFullStaticUrl(const std::string& partialUrl) const override {
        auto* requests = GameRequestController::Instance();
        return requests != nullptr ? requests->GetFullStaticUrl(partialUrl) : partialUrl;
    }
};

// Awaits a step that reports through a callback. The callback holds the only copy of the
// source: when it goes unused (a window destroyed at quit), the wait and its frames are freed
// rather than keeping each other alive.
template <class Start>
tasks::Task<void> Callback(Start start) {
    tasks::Task<void> reported;
    {
        tasks::CompletionSource<> done;
        reported = done.Task();
        std::function<void()> onDone = [done] { done.TrySetResult(); };
        start(std::move(onDone));
    }
    co_await reported;
}

}  // namespace

LoadingState::LoadingState(Services services) : _s(std::move(services)) {
    if (!_s.storageController || !_s.libraryController || !_s.assets || !_s.windows ||
        !_s.loadingScreen || !_s.playerController || !_s.settingsController ||
        !_s.internetStatusHelper) {
        throw std::invalid_argument("LoadingState: a service is missing");
    }
}

LoadingState::~LoadingState() = default;

const ControlClient* LoadingState::Controls() {
    const ControlLibrary* library = ControlLibrary::Instance();
    return library != nullptr ? library->Client() : nullptr;
}

void LoadingState::SetProgress(float value) { _s.loadingScreen->SetProgress(value); }

tasks::Task<void> LoadingState::EnterAsync(tasks::CancellationToken token) {
    Log("LoadingState Enter");
    if (_s.uiScaler && _s.appContent && _s.appContent->MainCanvas() != nullptr) {
        _s.uiScaler->Init(
            _s.appContent->MainCanvas()->gameObject()->GetComponent<engine::CanvasScaler>());
    }
    engine::Time::SetTargetFrameRate(TargetFrameRate);
    vornhald::library::BundleLibItem::PREFERRED_ASSET_VARIANT =
        vornhald::config::ConfigurationData::Instance().Library().AssetVariant();
    VH_LOG("Using asset variant: " + vornhald::library::BundleLibItem::PREFERRED_ASSET_VARIANT);
    _s.loadingScreen->Load();
    _s.loadingScreen->Show();
    vornhald::Juggler::Execute();

    std::optional<UserProfile> profile;
    if (_s.socialService) {
        _s.socialService->Initialize();
        profile = co_await _s.socialService->FetchUserProfile();
    }
    co_await LoadSettingsData();
    LoadSettings();
    SetProgress(0.1f);
    LoadLocalData();
    if (_s.socialService) co_await SetupUserProfile(std::move(profile));
    support::GameFeedback::Init(_s.settingsController->Locale(), _s.settingsController->PlayerId());
    SetProgress(0.2f);

    Log("LoadingState.LoadLocalLibrary");
    co_await _s.libraryController->LoadDataFromLocal();
    co_await tasks::Yield();

    if (auto* logger =
            engine::GameObject::FindObjectOfType<kestrune::debugging::DebugLogger>(true)) {
        const ControlClient* controls = Controls();
        logger->ActivateAutoSync(controls != nullptr ? controls->kibanaSyncTime : 0);
    }

    Log("LoadingState.InitAssetsHelper");
    if (!_assetsHelperInitialized) {
        co_await Callback([this](std::function<void()> onDone) {
            _s.assets->InitAssetsHelper([this, onDone] {
                _assetsHelperInitialized = true;
                onDone();
            });
        });
    }
    co_await tasks::Yield();

    CreateRequestController();
    co_await tasks::Yield();
    co_await InitAssetController();
    co_await tasks::Yield();
    Log("LoadingState.LoadUiFactory");
    _s.assets->LoadUiFactory();
    co_await tasks::Yield();
    _s.windows->Init();
    co_await tasks::Yield();
    co_await ActivateAndCheckInternet();
    co_await tasks::Yield();

    co_await SendStartUpRequests();
    FlushFileCache();
    SetProgress(0.6f);
    co_await tasks::Yield();

    Log("LoadingState.CheckAppVersion");
    if (!_requestController->CheckAppVersion()) {
        // Only the way to the store is left: the app-version window is up. The wait ends with the
        // cycle (the machine is disposed at quit), and holds nothing that would keep it alive.
        co_await tasks::WaitUntil([] { return false; }, token);
    }
    co_await tasks::Yield();
    co_await Callback([this](std::function<void()> onDone) {
        _requestController->TryCheckAbTest(std::move(onDone));
    });
    co_await tasks::Yield();
    SetProgress(0.8f);
    co_await InitAssetControllerAgain();
    co_await tasks::Yield();

    if (const auto& control = _requestController->InitResponseControl()) {
        _s.loadingScreen->ShowHints(control->hints, static_cast<float>(control->hintsTimeout));
    }
    co_await tasks::Yield();
    vornhald::audio::AudioController::Init(_s.settingsController);
    if (_s.appContent && _s.appContent->Audio() != nullptr) {
        _s.appContent->Audio()->PlayBackgroundMusic();
    }
    co_await tasks::Yield();
    SetProgress(0.9f);
    engine::OnlineServices::InitializeAsync();
    co_await tasks::Yield();

    if (_s.purchasesService) {
        std::vector<const BankLibItem*> bankItems;
        if (auto* bank = BankLibrary::Instance()) {
            for (const BankLibItem& item : bank->EnumerateItems()) bankItems.push_back(&item);
        }
        co_await Callback([this, &bankItems](std::function<void()> onDone) {
            _s.purchasesService->Initialize(bankItems, std::move(onDone));
        });
    }
    co_await tasks::Yield();

    Log("LoadingState.SendUserMyRequest");
    co_await Callback([this](std::function<void()> onDone) {
        _requestController->TrySendUserMyRequest(std::move(onDone));
    });
    co_await tasks::Yield();

    co_await _s.assets->LoadGameAssetAsync();
    co_await tasks::Yield();
    if (_s.analyticsService) _s.analyticsService->Configure();
    co_await tasks::Yield();

    haptics::Haptics::SetHapticsEnabled(_s.settingsController->IsVibrationsEnabled());
    const ControlClient* controls = Controls();
    if (_s.playerController->LocalData().SessionId == 1 &&
        !_s.settingsController->IsParallaxEnabled() && controls != nullptr && controls->parallax) {
        _s.settingsController->SetIsParallaxEnabled(controls->parallax->defaultEnable);
    }
    SetProgress(1.0f);
    co_await tasks::Delay(PrivacyPauseMilliseconds, false, token);
    co_await TryOpenPrivacyPolicy();
    co_await tasks::Yield();
}

EStateType LoadingState::Next() {
    VH_LOG("LoadingState Next");
    return EStateType::PreloadingGame;
}

// A profile that could not be fetched would end start-up behind the loading screen: the
// disconnection window offers a new attempt (or the exit) until the platform answers.
tasks::Task<void> LoadingState::SetupUserProfile(std::optional<UserProfile> profile) {
    while (true) {
        try {
            _s.socialService->SetupUserProfile(profile);
            co_return;
        } catch (const std::exception& error) {
            Debug::LogError(std::string("LoadingState: ") + error.what());
        }
        co_await WaitForRetry(true);
        profile = co_await _s.socialService->FetchUserProfile();
    }
}

tasks::Task<void> LoadingState::WaitForRetry(bool loadLocalTexts) {
    // This may come before start-up has loaded the local library's texts and prepared the
    // windows, which the disconnection window needs.
    if (!_earlyWindows) {
        if (loadLocalTexts) co_await _s.libraryController->LoadDataFromLocal();
        _s.windows->Init();
        _earlyWindows = true;
    }
    co_await Callback([this](std::function<void()> onContinue) {
        _s.windows->ShowDisconnection(std::move(onContinue));
    });
}

tasks::Task<void> LoadingState::LoadSettingsData() {
    Log("LoadingState.LoadSettingsData");
    const auto read = co_await _s.storageController->LoadSettingsAsync();
    _settingsData = SettingsData{};
    if (!read.IsSuccess || !read.Data || read.Data->empty()) co_return;
    try {
        _settingsData = ::json::FromJson<SettingsData>(*read.Data);
    } catch (const std::exception&) {
        Debug::LogError("player settings parsing failed!");
        _settingsData = SettingsData{};
    }
}

void LoadingState::LoadSettings() {
    Log("LoadingState.LoadSettings");
    _s.settingsController->Load(_settingsData);
    _s.loadingScreen->ShowPlayerId(_s.settingsController->Id());
}

void LoadingState::LoadLocalData() {
    Log("LoadingState.LoadLocalData");
    _s.playerController->Load(std::make_shared<ServerData>());
    _s.playerController->LoadLocalData(std::make_shared<LocalData>());
}

void LoadingState::CreateRequestController() {
    Log("LoadingState.CreateRequestController");
    // A later cycle replaces the previous client, which stops answering its callbacks.
    if (_requestController) _requestController->Dispose();
    auto& configuration = vornhald::config::ConfigurationData::Instance();
    _requestController = std::make_shared<GameRequestController>(
        _s.libraryController, _s.playerController, _s.settingsController, _s.windows,
        _s.targetingService, _s.settingsController->PlayerId(), _settingsData.Locale,
        configuration.ProjectName(), configuration.Server().GetHostUrl(), "", _s.analyticsService);
    _requestController->Init();
    vornhald::assets::WebAssetBundleLoader::SetStaticUrlSource(
        std::make_shared<RequestStaticUrls>());
}

// A bundle that could not be had (its download failed twice, its shipped copy unreadable) ends
// the asset controller's start with an error: the player gets the disconnection window and a
// new start of the bundles, instead of a loading screen that waits for ever.
tasks::Task<void> LoadingState::InitAssetController() {
    Log("LoadingState.InitAssetController");
    _startedBundles = kestrune::ui::GameAssetsController::StartUpBundles(_settingsData.Locale);
    while (true) {
        try {
            co_await _s.assets->InitAssetController(_settingsData.Locale);
            co_return;
        } catch (const std::exception& error) {
            Debug::LogError(std::string("LoadingState: the start-up bundles failed: ") +
                            error.what());
        }
        co_await WaitForRetry(false);
    }
}

// The second start follows the A/B library check, which may have switched the library and with
// it the bundles. When it did not, the second start would unload and load again the very files
// the first one loaded (several frames of start-up, the debug overlay made anew): the first
// start's assets stay.
tasks::Task<void> LoadingState::InitAssetControllerAgain() {
    if (kestrune::ui::GameAssetsController::StartUpBundles(_settingsData.Locale) ==
        _startedBundles) {
        Log("LoadingState.InitAssetController: the same bundles, already loaded");
        co_return;
    }
    co_await InitAssetController();
}

tasks::Task<void> LoadingState::ActivateAndCheckInternet() {
    _s.internetStatusHelper->Activate();
    if (vornhald::utils::InternetChecker::IsConnectionAvailable()) co_return;
    _s.windows->ShowDisconnection(nullptr);
    co_await _s.internetStatusHelper->WhenAvailableAsync();
    _s.windows->HideDisconnection();
}

tasks::Task<void> LoadingState::SendStartUpRequests() {
    Log("LoadingState.SendInitRequest");
    co_await _requestController->InitProcess();
    co_await tasks::Yield();
    Log("LoadingState.SendAuthorizeRequest");
    co_await Callback([this](std::function<void()> onDone) {
        _requestController->TrySendAuthorizeRequest(std::move(onDone));
    });
    co_await tasks::Yield();
    co_await SyncGetData();
}

// A failed "sync.getData" is not "the server has no record": the request controller opens the
// disconnection window and its continue asks again, so this step goes on only with the
// server's answer and a returning player is never taken for a new one. When the failure ended
// the session (its window quits), the step waits behind that window as the other start-up
// requests do.
tasks::Task<void> LoadingState::SyncGetData() {
    tasks::CompletionSource<> done;
    std::function<void(const SyncGetDataResponse&)> onAnswer =
        [this, done](const SyncGetDataResponse& answer) {
            if (answer.game.lastSyncStamp > 0) {
                const auto session = _s.playerController->LocalData().SessionId;
                _s.playerController->LoadLocalData(
                    std::make_shared<LocalData>(answer.game.syncData));
                _s.playerController->LocalData().SessionId = session;
            }
            done.TrySetResult();
        };
    std::function<void()> onFailed = [] {
        Log("LoadingState: sync.getData failed and the session ended");
    };
    _requestController->SyncGetDataRequest(std::move(onAnswer), std::move(onFailed));
    co_await done.Task();
}

void LoadingState::FlushFileCache() {
    caching::FileCacheConfiguration::SetHost(_requestController->GetFullStaticUrl());
    try {
        caching::CacheManager::Flush(caching::CacheContainer::Player,
                                     caching::ExpirationPolicy::LastWrite, PlayerCacheExpiration);
        caching::CacheManager::Flush(caching::CacheContainer::Opponents,
                                     caching::ExpirationPolicy::LastAccess,
                                     OpponentsCacheExpiration);
    } catch (const std::exception& error) {
        // A cached file that cannot be removed costs disk space, not the session.
        Debug::LogError(std::string("LoadingState: file cache flush failed: ") + error.what());
    }
}

tasks::Task<void> LoadingState::TryOpenPrivacyPolicy() {
    const auto read = co_await _s.storageController->LoadPrivacyPolicyAsync();
    if (read.IsSuccess && read.Data && !read.Data->empty()) co_return;
    const ControlClient* controls = Controls();
    if (controls == nullptr || !controls->showPrivacyPolicy) co_return;
    co_await Callback([this](std::function<void()> onClose) {
        _s.windows->ShowPrivacyPolicyWindow(std::move(onClose));
    });
    _s.storageController->SavePrivacyPolicyView("true");
}

}  // namespace kestrune
