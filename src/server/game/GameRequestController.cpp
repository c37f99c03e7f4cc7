#include "server/game/GameRequestController.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/controller/GameLibraryController.h"
#include "core/config/Secrets.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "server/core/AuthData.h"
#include "server/core/RequestBase.h"
#include "server/core/RequestErrorCode.h"
#include "server/game/IErrorWindows.h"
#include "server/game/RequestUrlBuilder.h"
#include "server/game/TimeUtil.h"
#include "server/requests/GameRequestRouting.h"

#include <string>
#include <utility>

namespace kestrune {
namespace {

GameRequestController*& TheInstance() {
    static GameRequestController* instance = nullptr;
    return instance;
}

// The server's fatal error, as the error routing hears it.
const std::string& FatalErrorCode() {
    static const std::string code =
        std::to_string(vornhald::server::RequestErrorCode::REQUIRED_PARAM_ERROR_CODE);
    return code;
}

std::string SigningSecret() {
    return vornhald::config::Secrets::Instance().Get(GameRequestController::SERVER_KEY_SECRET);
}

}  // namespace

bool GameRequestController::EnableLibraryHackModeOnUpdate = false;
std::optional<std::string> GameRequestController::InitLibverHackLibrary;
std::optional<std::string> GameRequestController::TargetLibraryHackLibver;
bool GameRequestController::DisableLibraryHackModeOnUpdate = false;

GameRequestController::GameRequestController(
    std::shared_ptr<kestrune::GameLibraryController> libraryController,
    std::shared_ptr<kestrune::PlayerController> playerController,
    std::shared_ptr<SettingsController> settingsController,
    std::shared_ptr<IErrorWindows> errorWindows,
    std::shared_ptr<ITargetingService> targetingService, const std::string& playerId,
    const std::string& preferredLocale, const std::string& projectName,
    const std::string& initialServerUrl, const std::string& /*ref*/,
    std::shared_ptr<AnalyticsService> analyticsService)
    : RequestController(projectName, SigningSecret(), playerId,
                        vornhald::device::OperatingSystem::ExternalPlatformName(), initialServerUrl,
                        ""),
      _libraryController(std::move(libraryController)),
      _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)),
      _errorWindows(std::move(errorWindows)),
      _targetingService(std::move(targetingService)),
      _analyticsService(std::move(analyticsService)) {
    const std::weak_ptr<kestrune::GameLibraryController> library = _libraryController;
    _urlBuilder = std::make_shared<RequestUrlBuilder>(_authData, _logger, [library] {
        const auto controller = library.lock();
        if (!controller || !controller->CurrentData()) return std::string();
        return controller->CurrentData()->version;
    });
    TheInstance() = this;
    // The request classes reach this controller's error routing and time-out through here.
    _routing =
        GameRequestRouting::Install(GetOnServerErrorAction(), [] { return GetRequestTimeout(); });
    const std::weak_ptr<kestrune::PlayerController> player = _playerController;
    TimeUtil::SetTimeHackSource([player] {
        const auto controller = player.lock();
        return controller ? controller->GetTimeHack() : 0;
    });
    _authData->locale = preferredLocale;
    _authData->staticUrl = std::string(PROJECT_STATIC_URL) + "/" + projectName;
}

GameRequestController::~GameRequestController() {
    StopSync();
    if (TheInstance() == this) {
        TheInstance() = nullptr;
        TimeUtil::SetTimeHackSource(nullptr);
    }
}

GameRequestController* GameRequestController::Instance() { return TheInstance(); }

GameRequestController::AdministratorHook& GameRequestController::AdministratorHookSlot() {
    static AdministratorHook hook;
    return hook;
}

void GameRequestController::SetAdministratorHook(AdministratorHook hook) {
    AdministratorHookSlot() = std::move(hook);
}

void GameRequestController::PerformInit(std::function<void()> onDone) {
    _systemGet =
        OnSystemGet.Subscribe([this](const vornhald::server::Response::SystemData& system) {
            OnSystemGetHandler(system);
        });
    _isNewUser = _authData->platformId.empty();
    if (onDone) onDone();
}

void GameRequestController::PerformSend(vornhald::server::RequestBase& request,
                                        std::function<void()> send) {
    if (!_allowRequests) {
        // The session has ended: the request stays on the device, and the window that says
        // why stands (opened again should anything have taken it away).
        ShowSessionEndWindow();
        return;
    }
    if (!request.HasArgument("sid"))
        request.AddArgument("sid", std::to_string(_playerController->LocalData().SessionId));
    if (send) send();
}

std::function<void(const std::string&)> GameRequestController::GetOnServerErrorAction() {
    return [this, alive = std::weak_ptr<int>(_alive)](const std::string& code) {
        if (!alive.expired()) OnServerError(code);
    };
}

void GameRequestController::OnServerError(const std::string& errorCode) {
    VH_LOG("GameRequestController.GetOnServerErrorAction code=" + errorCode);
    if (!vornhald::utils::InternetChecker::IsConnectionAvailable() ||
        errorCode == vornhald::server::RequestErrorCode::NETWORK_ERROR_CODE) {
        OnNetworkError();
    } else if (errorCode == SESSION_ERROR_CODE) {
        OnSessionError();
    } else if (errorCode == vornhald::server::RequestErrorCode::HTTP_ERROR_CODE) {
        OnServerDeath();
    } else if (errorCode == FatalErrorCode()) {
        // After a fatal error the core refuses every later request, at start-up and after it:
        // a retry could never leave, and every later action would fail in silence. The
        // server-death window says so and ends the session.
        OnServerDeath();
    } else if (!_isUserMyRequestDone) {
        // A start-up request that failed any other way (an unreadable answer, an error the
        // client has no window for) would leave start-up waiting for ever: the disconnection
        // window offers the retry of the unfinished start-up request, or the exit.
        OnNetworkError();
    }
}

int GameRequestController::GetRequestTimeout() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library ? library->Client() : nullptr;
    if (client != nullptr && client->requestTimeout > 0) return client->requestTimeout;
    return 10;
}

void GameRequestController::OnNetworkError() {
    if (!_errorWindows) return;
    {
        std::lock_guard lock(_serverErrorLock);
        // A window that left without its continue (removed by the loading state, or never
        // opened because its opener failed) no longer stands for the failures that follow.
        if (_showedErrorWindow && _errorWindows->IsDisconnectionShown()) return;
        _showedErrorWindow = true;
    }
    _errorWindows->ShowDisconnection([this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) ContinueAfterDisconnection();
    });
}

void GameRequestController::ContinueAfterDisconnection() {
    {
        std::lock_guard lock(_serverErrorLock);
        _showedErrorWindow = false;
    }
    if (!_isInitRequestDone) {
        SendInitRequest([this](bool success) {
            if (!success || !_initCallback) return;
            auto callback = std::move(_initCallback);
            _initCallback = nullptr;
            callback();
        });
    } else if (_specialDropRetry) {
        const auto retry = std::move(_specialDropRetry);
        _specialDropRetry = nullptr;
        retry();
    } else if (!_isNewUser && !_isAuthorized) {
        SendAuthorizeRequest();
    } else if (_syncGetDataRetry) {
        const auto retry = std::move(_syncGetDataRetry);
        _syncGetDataRetry = nullptr;
        retry();
    } else if (!_isUserMyRequestDone) {
        SendUserMyRequest();
    }
}

void GameRequestController::OnSessionError() {
    _allowRequests = false;
    _endedBySessionError = true;
    StopSync();
    ShowSessionEndWindow();
}

void GameRequestController::OnServerDeath() {
    _allowRequests = false;
    StopSync();
    ShowSessionEndWindow();
}

void GameRequestController::ShowSessionEndWindow() {
    if (!_errorWindows) return;
    if (_endedBySessionError) {
        _errorWindows->ShowSessionErrorWindow();
    } else {
        _errorWindows->ShowServerDeathWindow();
    }
}

void GameRequestController::OnRefusedAfterFatalError(const std::string&) {
    // A fatal error that reached no window of this controller (it came before it, or through
    // another client) still ends the session in view of the player.
    OnServerDeath();
}

void GameRequestController::OnSystemGetHandler(
    const vornhald::server::Response::SystemData& system) {
    if (!system.IsPresent()) return;
    TimeUtil::SetServerTimeDifference(system.time);
}

void GameRequestController::Dispose() {
    if (TheInstance() == this) TheInstance() = nullptr;
    _routing.reset();
    _systemGet = {};
    RequestController::Dispose();
}

}  // namespace kestrune
