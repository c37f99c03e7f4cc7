#pragma once

#include "content/library/LibraryMode.h"
#include "core/types/Event.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/tasks/Task.h"
#include "server/core/RequestController.h"
#include "server/game/EDropPlace.h"
#include "server/requests/BetBattleTutorialCreateRequest.h"
#include "server/requests/SpeedupType.h"
#include "server/responses/InitConnectionResponse.h"
#include "server/responses/OfferItem.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "server/responses/ResponseReward.h"
#include "server/responses/ResponseUser.h"
#include "server/responses/ResponseWekQuestChanges.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kestrune {

class AnalyticsService;
class GameLibraryController;
class IErrorWindows;
class ITargetingService;
class LibrariesData;
class PlayerController;
class SettingsController;
class AbTestData;
struct BattleBetResponse;
struct BattleCreateResponse;
struct BattleGetActiveResponse;
struct BetBattleTutorialCreateResponse;
struct BillingCallbackResponse;
struct BillingCompleteResponse;
struct CharDestroyResponse;
struct CharGetModificatorCountResponse;
struct CharGetModificatorSummaryResponse;
struct CharHistoryResponse;
struct CharModifyResponse;
struct CharModifySpeedUpResponse;
struct CharRegenerateResponse;
struct CharSelectResponse;
struct CharSwitchModResponse;
struct DungeonCompleteResponse;
struct DungeonGetResponse;
struct DungeonProcessBossResponse;
struct DungeonStartResponse;
struct EventsCompleteResponse;
struct FixedQuestProgressQuestResponse;
struct FixedQuestQuestRewardResponse;
struct ModifierDestroyResponse;
struct NewsCompleteResponse;
struct QuestWeekAdsWatchedResponse;
struct QuestWeekBuyChestResponse;
struct QuestWeekCompleteResponse;
struct QuestWeekFreeShopResponse;
struct QuestWeekGenerateResponse;
struct QuestWeekHackCompleteDayResponse;
struct QuestWeekHackCompleteQuestsResponse;
struct QuestWeekHackUnlockDayResponse;
struct QuestWeekOpenChestResponse;
struct QuestWeekProgressQuestResponse;
struct QuestWeekQuestListRewardResponse;
struct QuestWeekQuestRewardResponse;
struct QuestWeekRewardResponse;
struct QuestWeekShareResponse;
struct ResponseBattle;
struct ResponseUserMy;
struct ShopBuyResponse;
struct SyncGetDataResponse;
struct SyncSetDataResponse;
struct TakeRewardsResponse;
struct TutorialSelectModificationResponse;

// The game's one server client. Beside the core's queue and signing it adds the session
// argument to every request, withholds every request for the rest of the run once the server
// reported a session error or died, routes request failures to the error windows, keeps the
// server clock, runs the start-up requests and the library switch, keeps the player in step
// with two timers, dispatches the events and drops of every answer, and offers one wrapper per
// server method. Reached through Instance(). Main thread only.
class GameRequestController : public vornhald::server::RequestController {
public:
    // The id of a "takeRewards" drop that carries a new platform id.
    static constexpr int PlatformIdDropId = 13;
    // The secrets-file key of the request-signing secret.
    static constexpr const char* SERVER_KEY_SECRET = "serverKey";
    // The content delivery base of the game, until the init answer names the real one.
    static constexpr const char* PROJECT_STATIC_URL = "https://static.ravelmoor.invalid";
    // The server's session error and the server-death code of the error routing.
    static constexpr const char* SESSION_ERROR_CODE = "6";

    enum class EUserType : std::int32_t { User = 0, Admin = 1, System = 2 };

    struct AdminReward {
        ResponseReward reward;
        std::optional<std::vector<ResponseDrop>> drop;
    };

    // One candidate library switch.
    struct LibrarySwitchInfo {
        std::string Libver;
        std::string URL;
        LibraryMode Mode = LibraryMode::Undefined;
        std::int32_t AbId = 0;
        std::string AbTrack;
        std::string AbName;
    };

    // The administrator's library settings, reset to their defaults after every gathering of
    // library switches.
    static bool EnableLibraryHackModeOnUpdate;
    static std::optional<std::string> InitLibverHackLibrary;
    static std::optional<std::string> TargetLibraryHackLibver;
    static bool DisableLibraryHackModeOnUpdate;

    // `errorWindows` stands for the windows manager's error windows. The signing secret is the
    // secrets file's "serverKey".
    GameRequestController(std::shared_ptr<kestrune::GameLibraryController> libraryController,
                          std::shared_ptr<kestrune::PlayerController> playerController,
                          std::shared_ptr<SettingsController> settingsController,
                          std::shared_ptr<IErrorWindows> errorWindows,
                          std::shared_ptr<ITargetingService> targetingService,
                          const std::string& playerId, const std::string& preferredLocale,
                          const std::string& projectName, const std::string& initialServerUrl,
                          const std::string& ref,
                          std::shared_ptr<AnalyticsService> analyticsService);
    ~GameRequestController() override;

    // The current controller; null before the first and after Dispose.
    static GameRequestController* Instance();

    // What the start-up runs, besides the store's test mode, when the server marks the player
    // as an administrator (the debug overlay opens); none by default.
    using AdministratorHook = std::function<void()>;
    static void SetAdministratorHook(AdministratorHook hook);

    // The error handler of nearly every request class.
    std::function<void(const std::string&)> GetOnServerErrorAction();
    void OnServerError(const std::string& errorCode);
    // requestTimeout of the client settings when above 0, else 10 seconds.
    static int GetRequestTimeout();
    void OnSystemGetHandler(const vornhald::server::Response::SystemData& system);
    // Forgets the instance and the server clock subscription; the timers keep running.
    void Dispose() override;

    const std::shared_ptr<kestrune::PlayerController>& PlayerController() const {
        return _playerController;
    }
    const std::shared_ptr<kestrune::GameLibraryController>& GameLibraryController() const {
        return _libraryController;
    }
    const ResponseUser::Version& ServerVersion() const { return _version; }
    const std::optional<InitConnectionResponse::InitControlData>& InitResponseControl() const {
        return _initResponseControl;
    }
    const std::vector<ResponseEvent>& OfflineEvents() const { return _offlineEvents; }
    const std::vector<ResponseUser::News>& News() const { return _news; }
    std::int32_t LastSyncResponseTime() const { return _lastSyncResponseTime; }
    bool AllowRequests() const { return _allowRequests; }
    bool IsNewUser() const { return _isNewUser; }
    bool IsAuthorized() const { return _isAuthorized; }
    bool IsUserMyRequestDone() const { return _isUserMyRequestDone; }
    bool IsInitRequestDone() const { return _isInitRequestDone; }
    // None until an init answer carried rewards.
    std::optional<std::vector<AdminReward>> AdminRewards;

    // ---- Start-up requests ----
    // Completes when "initV3" has succeeded, on the first attempt or on a retry.
    tasks::Task<void> InitProcess();
    void TrySendInitRequest(std::function<void(bool)> onDone);
    void SendInitRequest(std::function<void(bool)> onDone);
    // `onFailed` hears a failure (the answer calls back on success only).
    void TakeRewardsRequest(const std::vector<std::int32_t>& ids,
                            std::function<void(const TakeRewardsResponse&)> callback,
                            std::function<void()> onFailed = nullptr);
    void ChangePlatformId(const std::string& platformId);
    void TrySendAuthorizeRequest(std::function<void()> onDone);
    // Calls back on success only. A failure leaves the request for the disconnection window's
    // continue to send again; `onFailed` hears a failure only once the session has ended (no
    // request leaves any more).
    void SyncGetDataRequest(std::function<void(const SyncGetDataResponse&)> callback,
                            std::function<void()> onFailed = nullptr);
    bool CheckAppVersion();
    // The first differing part of a minus b; 0 and errorOccured for texts that do not compare.
    static int CompareAppVersions(const std::optional<std::string>& a,
                                  const std::optional<std::string>& b, bool& errorOccured);
    void RedirectToMarketAndQuitApplication();
    void TrySendUserMyRequest(std::function<void()> onDone);
    void Merge(const ResponseUser& userData, std::function<void()> onDone);

    // ---- Library switching ----
    void TryCheckAbTest(std::function<void()> onDone);
    bool CheckClientNeedUpdateForAb(const std::string& libraryUpdateVersion);
    void ShowLibraryNeedUpdateConfirmWindow(std::function<void()> onCanceled);
    void TryUpdateGameLibrary(std::function<void(bool, bool)> onDone);
    void GetLibrarySwitchInfos(std::shared_ptr<std::vector<LibrarySwitchInfo>> outputInfoList,
                               std::function<void()> onDone);
    bool TestNeedExitFromCurrentHack();
    bool TestNeedExitFromCurrentAb(const AbTestData& abTest);
    bool TestNeedUpdateCurrentAb(const AbTestData& abTest, std::string& newLibver,
                                 std::string& newUrl);
    void TestNeedEnterToAb(
        std::function<void(bool, int, std::string, std::string, std::string, std::string)> onDone);
    void TryUpdateGameLibraryFromInfo(const LibrarySwitchInfo& info,
                                      std::function<void(bool, bool, bool)> onDone);
    void CheckAndUpdateLocalBundlesForLibrariesData(
        const std::shared_ptr<LibrariesData>& newLibrariesData, std::function<void(bool)> onDone);
    void ApplyNewLibrariesData(std::shared_ptr<LibrariesData> newLibrariesData,
                               const std::string& sourceUrl);
    void CheckCurrentGameLibrary(std::function<void()> onDone);
    void ShowRetryOrIgnoreDialog(std::function<void()> onRetry, std::function<void()> onIgnore);

    // ---- Events and drops ----
    vornhald::Event<const std::vector<ResponseEvent>&> OnEventsGet;
    vornhald::Event<const std::vector<ResponseDrop>&, EDropPlace> OnDropsGet;
    vornhald::Event<const std::vector<ResponseWekQuestChanges>&> OnQuestsChanges;
    vornhald::Event<const ResponseUser::BetReward&> OnBetRewardGet;

    void HandleEvents(const std::optional<std::vector<ResponseEvent>>& events, bool handleDrops,
                      bool resetTimer);
    void HandleDrops(const std::optional<std::vector<ResponseDrop>>& drop, EDropPlace place);
    void HandleUser(const ResponseUser& user);
    void HandleShopPurchase(const ResponseUser& user);
    void HandleBetReward(const ResponseUser::BetReward& betReward);
    void HandleWeekQuests(const std::optional<std::vector<ResponseWekQuestChanges>>& quests);
    void EventsCompleteRequest(const std::vector<std::string>& eventsForApply,
                               std::function<void(const EventsCompleteResponse&)> callback);
    void HandleOfflineDrop();
    // Ids sent in "events.complete" and not yet confirmed.
    const std::vector<std::string>& EventsToApply() const { return _eventsToApply; }

    // ---- User sync ----
    void StartSync();
    void ForceSync(std::function<void()> onDone);
    void ForceSyncAtTime(std::int32_t completeStamp);
    void TimerSync();
    void Sync(std::function<void()> onDone);
    void ResetSyncTimer();
    void StopSync();
    // `onFailed` hears a failure; the request class's own handler opens no window for it.
    void SyncSetDataRequest(std::function<void(const SyncSetDataResponse&)> callback,
                            std::function<void()> onFailed = nullptr);
    int AutoSyncTime() const { return _autoSyncTime; }
    bool IsSyncTimerRunning() const { return _syncTimer.IsRunning(); }

    // ---- Request wrappers ----
    // Each sends its request and, on success only (but where said), applies the answer's
    // events, drops, user record and quest changes, then calls back. Callbacks are optional.
    template <class T>
    using Callback = std::function<void(const T&)>;

    void UserMyRequest(Callback<ResponseUserMy> callback);
    // `onFailed` hears a failure, so that a list waiting on older events can go on.
    void EventsHistoryRequest(std::int32_t stamp, std::int32_t count,
                              Callback<std::optional<std::vector<ResponseEvent>>> callback,
                              std::function<void()> onFailed = nullptr);
    void CharModifyRequest(const std::string& characterId, const std::vector<std::int32_t>& mods,
                           Callback<CharModifyResponse> callback);
    void CharRegenerateRequest(const std::string& characterId,
                               Callback<CharRegenerateResponse> callback);
    // `onFailed` hears a failure or a refusal.
    void CharDestroyRequest(const std::string& characterId, Callback<CharDestroyResponse> callback,
                            std::function<void()> onFailed = nullptr);
    // `onFailed` hears a failure or a refusal.
    void CharModifySpeedUpRequest(const std::string& characterId, SpeedupType speedupType,
                                  Callback<CharModifySpeedUpResponse> callback,
                                  std::function<void()> onFailed = nullptr);
    void CharHistoryRequest(const std::vector<std::string>& generations,
                            Callback<CharHistoryResponse> callback,
                            std::function<void()> onFailed = nullptr);
    void CharSwitchModRequest(const std::string& charId, const std::string& modificationId,
                              Callback<CharSwitchModResponse> callback);
    // `onFailed` hears a failure.
    void CharSelectRequest(const std::string& charId, std::int32_t selectIndex,
                           Callback<CharSelectResponse> callback,
                           std::function<void()> onFailed = nullptr);
    // `onFailed` hears a failure, so that the card searching for a fight can go back.
    void BattleCreateRequest(const std::string& characterId, std::int32_t arenaId,
                             Callback<BattleCreateResponse> callback,
                             std::function<void()> onFailed = nullptr);
    void BattleGetInfoRequest(const std::string& battleId, Callback<ResponseBattle> callback);
    // `onFailed` hears a failure, so that a caller waiting on live battles can stop waiting.
    void BattleGetActiveRequest(Callback<BattleGetActiveResponse> callback,
                                std::function<void()> onFailed = nullptr);
    // `onFailed` hears a failure, so that the bet page waiting on the bet can go on.
    void BattleBetRequest(const std::string& battleId, const std::string& characterId,
                          std::int32_t count, Callback<BattleBetResponse> callback,
                          std::function<void()> onFailed = nullptr);
    void BattleBetTutorialRequest(const std::string& battleId, const std::string& characterId,
                                  bool complete, std::int32_t count,
                                  Callback<BattleBetResponse> callback);
    void BetBattleTutorialCreateRequest(
        std::int32_t count,
        const std::vector<::kestrune::BetBattleTutorialCreateRequest::ArenaSettingsItem>& arenas,
        Callback<BetBattleTutorialCreateResponse> callback);
    void TutorialBattleCreateRequest(const std::string& characterId, std::int32_t arenaId,
                                     Callback<BattleCreateResponse> callback);
    // `onFailed` hears a failure.
    void TutorialSelectModificationRequest(const std::string& charId,
                                           const std::string& generationId,
                                           Callback<TutorialSelectModificationResponse> callback,
                                           std::function<void()> onFailed = nullptr);
    void TutorialFinishBetsRequest();
    // `onFailed` hears a failure or a refusal (the server took nothing).
    void ShopBuyRequest(std::int32_t shopId, std::int32_t count,
                        std::function<void(std::int32_t, const ShopBuyResponse&,
                                           const std::optional<std::vector<ResponseDrop>>&)>
                            callback,
                        std::function<void()> onFailed = nullptr);
    // `onFailed` hears a failure or a refusal.
    void ModifierDestroyRequest(std::int32_t modifierId, std::int32_t destroyCount,
                                Callback<ModifierDestroyResponse> callback,
                                std::function<void()> onFailed = nullptr);
    void NewsCompleteRequest(const std::vector<std::int32_t>& newsIds,
                             Callback<NewsCompleteResponse> callback);
    void CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId,
                                Callback<OfferItem> callback);
    void GetCardOfferRequest(Callback<std::vector<OfferItem>> callback);
    void QuestWeekRewardRequest(std::int32_t index, std::function<void()> errorCallback,
                                Callback<QuestWeekRewardResponse> callback);
    void QuestWeekQuestRewardRequest(std::int32_t questId,
                                     Callback<QuestWeekQuestRewardResponse> callback);
    void QuestWeekQuestListRewardRequest(const std::vector<std::int32_t>& questIds,
                                         Callback<QuestWeekQuestListRewardResponse> callback);
    void QuestWeekQuestAdsWatched(std::int32_t dayIndex, std::int32_t questId,
                                  Callback<QuestWeekAdsWatchedResponse> callback);
    void QuestWeekBuyChestRequest(Callback<QuestWeekBuyChestResponse> callback);
    void QuestWeekOpenChestRequest(Callback<QuestWeekOpenChestResponse> callback);
    void QuestWeekFreeShopRequest(Callback<QuestWeekFreeShopResponse> callback);
    void QuestWeekShareRequest(Callback<QuestWeekShareResponse> callback);
    void QuestWeekCompleteRequest(Callback<QuestWeekCompleteResponse> callback);
    void QuestWeekGenerateRequest(Callback<QuestWeekGenerateResponse> callback);
    void QuestWeekProgressQuestRequest(std::int32_t dayIndex, std::int32_t questId,
                                       std::int32_t progress,
                                       Callback<QuestWeekProgressQuestResponse> callback);
    void QuestWeekHackUnlockDayRequest(std::int32_t index,
                                       Callback<QuestWeekHackUnlockDayResponse> callback);
    void QuestWeekHackCompleteQuestsRequest(std::int32_t questId,
                                            Callback<QuestWeekHackCompleteQuestsResponse> callback);
    void QuestWeekHackCompleteDayRequest(std::int32_t dayIndex,
                                         Callback<QuestWeekHackCompleteDayResponse> callback);
    void FixedQuestProgressQuestRequest(std::int32_t questId, std::int32_t progress,
                                        Callback<FixedQuestProgressQuestResponse> callback);
    void FixedQuestQuestRewardRequest(std::int32_t questId,
                                      Callback<FixedQuestQuestRewardResponse> callback);
    void UserHackDropsRequest(std::int32_t dropId);
    // Reports the outcome, failures included.
    void UserHackDropsRequest(std::int32_t dropId, const std::string& charId,
                              std::function<void(bool)> onDone);
    void UserTimeHackRequest(std::int32_t time);
    void CharGetModificatorCountRequest(const std::string& charId,
                                        Callback<CharGetModificatorCountResponse> callback);
    void CharGetModificatorSummaryRequest(const std::string& charId,
                                          Callback<CharGetModificatorSummaryResponse> callback);
    void DungeonGetRequest(std::int32_t dungeonId, Callback<DungeonGetResponse> callback);
    void DungeonStartRequest(std::int32_t dungeonId, Callback<DungeonStartResponse> callback);
    // The three dungeon results: `onFailed` hears a failure or a refusal (no window opens for
    // a refusal), so that the page waiting on the answer can go on.
    void DungeonProcessBossRequest(std::int32_t dungeonId, std::int32_t bossIndex,
                                   const std::vector<std::string>& cards, std::int32_t revives,
                                   Callback<DungeonProcessBossResponse> callback,
                                   std::function<void()> onFailed = nullptr);
    void DungeonCompleteRequest(std::int32_t dungeonId, Callback<DungeonCompleteResponse> callback,
                                std::function<void()> onFailed = nullptr);
    void DungeonHackClearRequest(std::int32_t dungeonId, Callback<DungeonStartResponse> callback);
    void DungeonHackClearBossRequest(std::int32_t dungeonId, std::int32_t bossIndex,
                                     Callback<DungeonStartResponse> callback);
    void DungeonHackProgressRequest(std::int32_t dungeonId, std::int32_t bossIndex,
                                    Callback<DungeonStartResponse> callback);
    void DungeonHackDefeatBossRequest(std::int32_t dungeonId, std::int32_t bossIndex,
                                      Callback<DungeonProcessBossResponse> callback,
                                      std::function<void()> onFailed = nullptr);
    void BillingCompleteRequest(std::int32_t bankId, const std::string& transactionId,
                                Callback<BillingCompleteResponse> callback);
    // "billing.callback" for a store purchase, with the platform id of the player's settings;
    // its drops are applied as the purchase's. The bank id and the last number travel with the
    // call only: the request names the product by its store id.
    void BillingCallbackRequest(const std::string& purchaseToken, const std::string& signature,
                                const std::string& packageName,
                                const std::string& productStoreSpecificId, std::int32_t bankId,
                                bool subscription, const std::string& amazonId, std::int32_t extra,
                                Callback<BillingCallbackResponse> callback);

protected:
    void PerformInit(std::function<void()> onDone) override;
    void PerformSend(vornhald::server::RequestBase& request, std::function<void()> send) override;
    void OnRefusedAfterFatalError(const std::string& method) override;

private:
    static AdministratorHook& AdministratorHookSlot();

    void OnNetworkError();
    void OnSessionError();
    void OnServerDeath();
    // The window of the ended session (server death, or the session error), unless shown.
    void ShowSessionEndWindow();
    void ContinueAfterDisconnection();

    void OnInitAnswer(const vornhald::server::RequestResult<InitConnectionResponse>& result,
                      std::function<void(bool)> onDone);
    void TryGetSpecialDrop(const std::optional<std::vector<ResponseReward>>& rewards,
                           std::function<void()> onDone);
    void SendAuthorizeRequest();
    void SendUserMyRequest();
    void SaveDataViewNews(const std::optional<std::vector<ResponseUser::News>>& news);
    void SaveOfflineEvents(const std::optional<std::vector<ResponseEvent>>& events);

    void TryUpdateFromIndex(std::shared_ptr<std::vector<LibrarySwitchInfo>> infos, int index,
                            std::function<void(bool, bool)> onDone);
    void OnLibraryText(const LibrarySwitchInfo& info, const std::optional<std::string>& text,
                       std::function<void(bool, bool, bool)> onDone);
    void ApplyLibrarySwitch(const LibrarySwitchInfo& info, std::shared_ptr<LibrariesData> data,
                            bool sameUrl, std::function<void(bool, bool, bool)> onDone);
    const InitConnectionResponse::AbTestingItemData* FindOfferedAb(std::int32_t id) const;
    std::string MainLibver() const;

    engine::Routine SyncTimerRoutine();
    void StartSyncTimer();

    std::shared_ptr<kestrune::GameLibraryController> _libraryController;
    std::shared_ptr<kestrune::PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<IErrorWindows> _errorWindows;
    std::shared_ptr<ITargetingService> _targetingService;
    std::shared_ptr<AnalyticsService> _analyticsService;

    bool _allowRequests = true;
    // The session ended through the session error (else through the server's death).
    bool _endedBySessionError = false;
    bool _showedErrorWindow = false;
    std::mutex _serverErrorLock;
    std::function<void()> _initCallback;
    std::function<void()> _authorizeCallback;
    std::function<void()> _userMyCallback;
    // The claim of the init answer's reward after it failed: the disconnection window's
    // continue sends it again, and init completes when it succeeds.
    std::function<void()> _specialDropRetry;
    // The stored local record's request after it failed: the disconnection window's continue
    // asks for it again, and start-up goes on only with the server's answer.
    std::function<void()> _syncGetDataRetry;
    bool _isNewUser = false;
    bool _isAuthorized = false;
    bool _isUserMyRequestDone = false;
    ResponseUser::Version _version;

    std::optional<InitConnectionResponse::InitControlData> _initResponseControl;
    std::optional<std::vector<InitConnectionResponse::AbTestingItemData>> _initResponseAb;
    InitConnectionResponse::LibraryData _initResponseMainLibrary;
    InitConnectionResponse::LibraryData _initResponseCurrentLibrary;
    InitConnectionResponse::LibraryData _initResponseNextLibrary;
    std::vector<ResponseEvent> _offlineEvents;
    std::vector<ResponseUser::News> _news;

    std::vector<std::string> _eventsToApply;

    int _autoSyncTime = 60;
    engine::RoutineHandle _syncTimer;
    std::int32_t _lastSyncResponseTime = 0;

    vornhald::Subscription _systemGet;
    // Expires with the controller, for callbacks of requests still in flight.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // The request classes' error routing and time-out, installed while this is the controller.
    std::shared_ptr<const void> _routing;
};

}  // namespace kestrune
