// The start-up requests of GameRequestController: init, rewards, authorize, the stored local
// record, the app-version check and the player record.

#include "server/game/GameRequestController.h"

#include "core/config/ConfigurationData.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/plugins/webview/AndroidUrlOpener.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/core/Application.h"
#include "platform/tasks/CompletionSource.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "server/core/AuthData.h"
#include "server/game/EEventStatus.h"
#include "server/game/IErrorWindows.h"
#include "server/requests/AuthorizeRequest.h"
#include "server/requests/IAPTestModeWidget.h"
#include "server/requests/InitConnectionRequest.h"
#include "server/requests/SyncGetDataRequest.h"
#include "server/requests/TakeRewardsRequest.h"
#include "server/requests/UserMyRequest.h"
#include "server/responses/AuthorizeResponse.h"
#include "server/responses/ResponseUserMy.h"
#include "server/responses/TakeRewardsResponse.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <charconv>

namespace kestrune {
namespace {

using vornhald::debugging::Debug;

// Case-insensitive as the current culture compares; the names are ASCII.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // Both strings go through Unicode default case folding, which takes no locale, so "Admin" and
    // "ADMIN" match in the same way whatever language the device is set to.
    icu::UnicodeString left = icu::UnicodeString::fromUTF8(a);
    return left.caseCompare(icu::UnicodeString::fromUTF8(b), U_FOLD_CASE_DEFAULT) == 0;
}

// Splits a dotted version into its numbers: "1.12.3" gives {1, 12, 3}. One bad part rejects the
// whole text, so a caller gets either the full list or nullopt, never a partial list. The list is
// never empty, because an empty text fails on its first part.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // With no further dot the count passed is npos, which makes substr take the rest of the
        // text as the last part.
        const std::string part = text.substr(start, dot == std::string::npos ? dot : dot - start);
        int value = 0;
        const auto* end = part.data() + part.size();
        const auto [ptr, error] = std::from_chars(part.data(), end, value);
        // from_chars stops at the first character that is not a digit, so the end pointer has to
        // be compared too: "3b" parses as 3 but leaves "b" unread and is rejected. The other two
        // tests reject "1..2" or a trailing dot, and numbers too large for an int.
        if (part.empty() || error != std::errc() || ptr != end) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

// The task completes only when init succeeds. On a failure the callback stays in _initCallback and
// the task stays pending, so awaiting code does not go on with unset connection data.
tasks::Task<void> GameRequestController::InitProcess() {
    auto source = std::make_shared<tasks::CompletionSource<void>>();
    _initCallback = [source] { source->TrySetResult(); };
    TrySendInitRequest([this](bool success) {
        if (!success || !_initCallback) return;
        // The callback is moved out and the member cleared before the call, so it runs once at
        // most and may itself store a new one. A moved-from std::function has no guaranteed state,
        // hence the explicit nullptr.
        auto callback = std::move(_initCallback);
        _initCallback = nullptr;
        callback();
    });
    return source->Task();
}

// Once an init answer has been accepted, later calls report success at once and send nothing.
void GameRequestController::TrySendInitRequest(std::function<void(bool)> onDone) {
    if (_isInitRequestDone) {
        if (onDone) onDone(true);
        return;
    }
    SendInitRequest(std::move(onDone));
}

std::string GameRequestController::MainLibver() const {
    return vornhald::config::ConfigurationData::Instance().Library().MainLibver();
}

void GameRequestController::SendInitRequest(std::function<void(bool)> onDone) {
    if (Instance() == nullptr) return;
    VH_LOG("GameRequestController.SendInitRequest");
    // With the library hack mode off, the first and the next version are both MainLibver. For main
    // "A" and current "B" the request then lists {A, B, A}; with the mode on, the first and third
    // come from the two hack settings, or are empty when those are unset.
    const std::string initLibver =
        EnableLibraryHackModeOnUpdate ? InitLibverHackLibrary.value_or("") : MainLibver();
    const std::string currentLibver = _playerController->GetCurrentLibver();
    const std::string nextLibver =
        EnableLibraryHackModeOnUpdate ? TargetLibraryHackLibver.value_or("") : initLibver;
    // The order of this list is a contract with OnInitAnswer, which reads the answer's libraries
    // by position: 0 main, 1 current, 2 next.
    auto process = ::kestrune::InitConnectionRequest::Send(initLibver,
                                                           {initLibver, currentLibver, nextLibver});
    if (!process) return;
    // The answer can arrive after the controller is gone. The lambda holds a plain this, so the
    // weak _alive token must be tested before any member is touched.
    process->Handle([this, alive = std::weak_ptr<int>(_alive), onDone = std::move(onDone)](
                        const vornhald::server::RequestResult<InitConnectionResponse>& result) {
        if (!alive.expired()) OnInitAnswer(result, onDone);
    });
}

void GameRequestController::OnInitAnswer(
    const vornhald::server::RequestResult<InitConnectionResponse>& result,
    std::function<void(bool)> onDone) {
    // A session error ends here and onDone is not called. Other errors are only logged and fall
    // through to the next check, which reports false when the answer holds no usable data.
    if (result.error && !result.error->Code().empty()) {
        Debug::LogError("Init request error: " + result.error->Message());
        if (result.error->Code() == SESSION_ERROR_CODE) return;
    }
    if (!result.isSuccess || !result.data) {
        if (onDone) onDone(false);
        return;
    }
    const InitConnectionResponse& answer = *result.data;
    _isInitRequestDone = true;
    // The connection data is copied before the reward claim further down, because that claim is
    // itself a server request and a restored platform id has to overwrite the one set here.
    _authData->apiUrl = answer.game.apiUrl;
    _authData->staticUrl = answer.game.staticUrl;
    _authData->pid = answer.game.pid;
    _authData->platformId = answer.game.authvars.platformId;
    _authData->locale = answer.game.authvars.locale;
    _settingsController->SetId(answer.game.userId);
    auto& local = _playerController->LocalData();
    // An empty MobileId marks an install that has not stored an id yet, and only then is the
    // registration time taken. The test has to stay above the SetMobileId call below, which fills
    // the id in.
    if (_settingsController->MobileId().empty()) {
        local.RegisterStamp = vornhald::utils::TimeUtil::GetTimestampInMilliseconds();
    }
    // Days away: whole days between the last seen stamp and this answer's server time.
    if (local.LastTimeSeen > 0 && result.system.time > 0) {
        // Both stamps are in milliseconds. A gap of 216,000,000 ms is 2.5 days and gives 2, since
        // the division drops the remainder. If the server time lies before the stored stamp, the
        // count is clamped to 0. DaysGone must be worked out before LastTimeSeen is overwritten.
        const auto serverMs = static_cast<std::int64_t>(result.system.time);
        const std::int64_t gone = (serverMs - local.LastTimeSeen) / (24LL * 60 * 60 * 1000);
        local.DaysGone = static_cast<std::int32_t>(gone > 0 ? gone : 0);
        local.LastTimeSeen = serverMs;
    }
    _playerController->SaveData();
    _settingsController->SetMobileId(answer.game.authvars.platformId);

    // The answer is captured by value because the claim may finish long after the result passed to
    // this method has gone. SetMobileId has already run, so an id restored by the reward replaces
    // the regular one instead of being overwritten by it.
    TryGetSpecialDrop(answer.rewards, [this, answer, onDone] {
        _initResponseAb = answer.abTesting;
        _initResponseControl = answer.initControl;
        const auto& list = answer.libraryList;
        // A missing or short library list yields empty LibraryData for the absent positions, so
        // the three assignments below never read past its end.
        const auto entry = [&list](std::size_t index) {
            if (!list || list->size() <= index) return InitConnectionResponse::LibraryData{};
            return (*list)[index];
        };
        _initResponseMainLibrary = entry(0);
        _initResponseCurrentLibrary = entry(1);
        _initResponseNextLibrary = entry(2);
        if (onDone) onDone(true);
    });
}

// Claims the first reward of the list and calls onDone after the claim is answered. With no
// rewards it calls onDone at once and leaves AdminRewards as it was.
void GameRequestController::TryGetSpecialDrop(
    const std::optional<std::vector<ResponseReward>>& rewards, std::function<void()> onDone) {
    if (!rewards || rewards->empty()) {
        if (onDone) onDone();
        return;
    }
    AdminRewards = std::vector<AdminReward>();
    const ResponseReward first = rewards->front();
    // Init has not completed until the reward is claimed: a failed claim waits for the
    // disconnection window (every start-up failure opens one), whose continue claims it again.
    TakeRewardsRequest(
        {first.id},
        [this, first, onDone](const TakeRewardsResponse& answer) {
            if (answer.drop) {
                for (const auto& drop : *answer.drop) {
                    // Only the first drop that carries a platform id is applied; the loop stops
                    // there.
                    if (drop.id != PlatformIdDropId) continue;
                    ChangePlatformId(drop.platformId);
                    break;
                }
            }
            if (!AdminRewards) AdminRewards = std::vector<AdminReward>();
            AdminRewards->push_back(AdminReward{first, answer.drop});
            if (onDone) onDone();
        },
        [this, rewards, onDone] {
            // The retry keeps its own copies of the rewards and onDone, so it can run after this
            // call has returned. It starts the whole method again, which also resets AdminRewards
            // and so avoids a double entry.
            _specialDropRetry = [this, rewards, onDone] { TryGetSpecialDrop(rewards, onDone); };
        });
}

// Exactly one of the two callbacks is used for an answer that arrives while the controller lives:
// onFailed when the request failed or had no data, callback otherwise.
void GameRequestController::TakeRewardsRequest(
    const std::vector<std::int32_t>& ids, std::function<void(const TakeRewardsResponse&)> callback,
    std::function<void()> onFailed) {
    auto process = ::kestrune::TakeRewardsRequest::Send(ids);
    if (!process) return;
    process->Handle([this, alive = std::weak_ptr<int>(_alive), callback = std::move(callback),
                     onFailed = std::move(onFailed)](
                        const vornhald::server::RequestResult<TakeRewardsResponse>& result) {
        if (alive.expired()) return;
        if (!result.isSuccess || !result.data) {
            if (onFailed) onFailed();
            return;
        }
        // The drops are handled before the callback, so code waiting for the claim runs after they
        // have been passed on.
        HandleDrops(result.data->drop, EDropPlace::RequestTakeRewards);
        if (callback) callback(*result.data);
    });
}

void GameRequestController::ChangePlatformId(const std::string& platformId) {
    // An id with a dot counts as prefixed and is refused: "ab.123" changes nothing, "123" is
    // accepted.
    if (platformId.find('.') != std::string::npos) {
        Debug::LogError("PlatformId must be without prefix");
        return;
    }
    VH_LOG_WARNING("OldId = " + _settingsController->MobileId() + " => NewId = " + platformId);
    // The id is held in both the settings and the authorization data, and the two must change
    // together or they would disagree about the player.
    _settingsController->SetMobileId(platformId);
    _authData->platformId = platformId;
    _playerController->IsPlatformIdRestored = true;
}

// A new user is marked authorized without a request. Otherwise the callback is stored in a member,
// not in the request's lambda, so it survives a failed attempt and a later SendAuthorizeRequest
// can still complete it.
void GameRequestController::TrySendAuthorizeRequest(std::function<void()> onDone) {
    if (_isNewUser) {
        _isAuthorized = true;
        if (onDone) onDone();
        return;
    }
    _authorizeCallback = std::move(onDone);
    SendAuthorizeRequest();
}

void GameRequestController::SendAuthorizeRequest() {
    VH_LOG("GameRequestController.AuthorizeRequest");
    auto process = ::kestrune::AuthorizeRequest::Send();
    if (!process) return;
    process->Handle([this, alive = std::weak_ptr<int>(_alive)](
                        const vornhald::server::RequestResult<AuthorizeResponse>& result) {
        if (alive.expired()) return;
        if (result.error && !result.error->Code().empty())
            Debug::LogError("Authorize request error: " + result.error->Message());
        // A failure leaves _isAuthorized and the stored callback untouched.
        if (!result.isSuccess || !result.data) return;
        const ResponseUser& user = result.data->user;
        _isAuthorized = true;
        _isNewUser = false;
        _version.core = user.version.core;
        _version.project = user.version.project;
        VH_LOG_WARNING("version " + _version.core + "-" + _version.project);
        _playerController->LocalData().SessionId = user.sessionId;
        _playerController->SaveData();
        _settingsController->SetCountry(user.geoIp.country);
        // A missing user type becomes an empty string, which does not match. The hook is optional
        // and is tested before the call, while the purchase test mode is switched on for an
        // administrator either way.
        if (EqualsIgnoreCase(user.type.value_or(""), "Admin")) {
            if (const AdministratorHook& hook = AdministratorHookSlot()) hook();
            IAPTestModeWidget::SetIsEnabled(true);
        }
        if (_authorizeCallback) {
            // Clearing the member before the call lets the callback start another authorization;
            // clearing it afterwards would wipe the callback that had just been stored.
            auto callback = std::move(_authorizeCallback);
            _authorizeCallback = nullptr;
            callback();
        }
    });
}

void GameRequestController::SyncGetDataRequest(
    std::function<void(const SyncGetDataResponse&)> callback, std::function<void()> onFailed) {
    auto process = ::kestrune::SyncGetDataRequest::Send();
    if (!process) return;
    process->Handle([this, alive = std::weak_ptr<int>(_alive), callback = std::move(callback),
                     onFailed = std::move(onFailed)](
                        const vornhald::server::RequestResult<SyncGetDataResponse>& result) {
        if (alive.expired()) return;
        if (result.isSuccess && result.data) {
            if (callback) callback(*result.data);
            return;
        }
        // A failed or unreadable answer says nothing about the player's stored record: going on
        // with the fresh one would take a returning player for a new one and upload it over the
        // stored copy. The failure opened the disconnection window (every start-up failure
        // does), whose continue asks again; only a session that ended tells the caller.
        if (_allowRequests) {
            // The callbacks are copied into the retry, so it can repeat the same request with the
            // same outcome handlers, and can be stored again if that attempt fails as well.
            _syncGetDataRetry = [this, callback, onFailed] {
                SyncGetDataRequest(callback, onFailed);
            };
            return;
        }
        if (onFailed) onFailed();
    });
}

// Returns true when start-up may go on. It blocks only on a proven older client: without control
// data, or when the versions cannot be compared, the result is true. Client "1.4.0" against server
// "1.5.0" compares as -1 and gives false.
bool GameRequestController::CheckAppVersion() {
    if (!_initResponseControl) return true;
    const std::string client = vornhald::device::OperatingSystem::GameVersion();
    VH_LOG("GameRequestController.CheckAppVersion");
    VH_LOG("serverVersion: " + _initResponseControl->appVersionV2 + " / clientVersion: " + client);
    bool error = false;
    const int compared = CompareAppVersions(client, _initResponseControl->appVersionV2, error);
    if (compared >= 0 || error) return true;
    VH_LOG("GameRequestController.CheckAppVersion (version is not actual)");
    const auto& texts = _initResponseControl->window.appVersion;
    // The window is optional, but the result below is false with or without it.
    if (_errorWindows) {
        _errorWindows->ShowAppVersionError(texts.title, texts.description, texts.okBtn,
                                           [this] { RedirectToMarketAndQuitApplication(); });
    }
    return false;
}

// Returns a negative, zero or positive number as a is older than, equal to or newer than b. Parts
// are compared as numbers, so "1.10.0" against "1.9.5" gives 10 - 9 = 1, where a text comparison
// would order them the other way. A result of 0 means equal only if errorOccured is false.
int GameRequestController::CompareAppVersions(const std::optional<std::string>& a,
                                              const std::optional<std::string>& b,
                                              bool& errorOccured) {
    // The flag starts as true so that each early return below reports an error. It is cleared once
    // both versions have parsed with the same number of parts; "1.2" against "1.2.0" stays an
    // error.
    errorOccured = true;
    if (!a || !b) return 0;
    const auto left = ParseVersion(*a);
    const auto right = ParseVersion(*b);
    if (!left || !right || left->empty() || left->size() != right->size()) return 0;
    errorOccured = false;
    for (std::size_t i = 0; i < left->size(); ++i) {
        if ((*left)[i] != (*right)[i]) return (*left)[i] - (*right)[i];
    }
    return 0;
}

// The store page is opened before quitting, as the application has to be running to open it. With
// no market address it only quits.
void GameRequestController::RedirectToMarketAndQuitApplication() {
    if (_initResponseControl && !_initResponseControl->marketUrl.empty())
        vornhald::plugins::AndroidUrlOpener::OpenURL(_initResponseControl->marketUrl);
    if (auto* application = engine::Application::Current()) application->Quit();
}

// As with authorization, the callback waits in a member, so a failed answer does not lose it and a
// repeated SendUserMyRequest can finish it.
void GameRequestController::TrySendUserMyRequest(std::function<void()> onDone) {
    _userMyCallback = std::move(onDone);
    SendUserMyRequest();
}

void GameRequestController::SendUserMyRequest() {
    VH_LOG("GameRequestController.UserMyRequest");
    auto process = ::kestrune::UserMyRequest::Send(_settingsController->PlayerId());
    if (!process) return;
    process->Handle([this, alive = std::weak_ptr<int>(_alive)](
                        const vornhald::server::RequestResult<ResponseUserMy>& result) {
        if (alive.expired()) return;
        if (result.error && !result.error->Code().empty())
            Debug::LogError("UserMy request error: " + result.error->Message());
        if (!result.isSuccess || !result.data) return;
        _isUserMyRequestDone = true;
        // News and events are stored before Merge, because Merge runs the callback and the code
        // behind it may read them.
        SaveDataViewNews(result.data->user.news);
        SaveOfflineEvents(result.data->events);
        auto callback = std::move(_userMyCallback);
        _userMyCallback = nullptr;
        Merge(result.data->user, std::move(callback));
    });
}

void GameRequestController::Merge(const ResponseUser& userData, std::function<void()> onDone) {
    // The player record is updated first, so onDone already sees the merged data.
    _playerController->UpdateFromServer(userData);
    if (onDone) onDone();
}

// Merges by news id: an unknown item is appended, a known one only has its view count and last
// view stamp refreshed and keeps its other fields. An id repeated within one answer therefore ends
// up as a single entry. An absent list changes nothing.
void GameRequestController::SaveDataViewNews(
    const std::optional<std::vector<ResponseUser::News>>& news) {
    if (!news) return;
    for (const auto& item : *news) {
        auto found =
            std::find_if(_news.begin(), _news.end(),
                         [&item](const ResponseUser::News& kept) { return kept.id == item.id; });
        if (found == _news.end()) {
            _news.push_back(item);
            continue;
        }
        found->viewCount = item.viewCount;
        found->lastViewStamp = item.lastViewStamp;
    }
}

void GameRequestController::SaveOfflineEvents(
    const std::optional<std::vector<ResponseEvent>>& events) {
    if (!events) return;
    for (const auto& event : *events) {
        // Events already complete are left out; the rest are added to those collected before.
        if (event.status != static_cast<std::int32_t>(EEventStatus::Complete))
            _offlineEvents.push_back(event);
    }
}

}  // namespace kestrune
