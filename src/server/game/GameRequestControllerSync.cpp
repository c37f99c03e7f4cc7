// The periodic user sync of GameRequestController and the upload of the local record.

#include "server/game/GameRequestController.h"

#include "content/library/ControlLibrary.h"
#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/WaitInstructions.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"
#include "server/requests/SyncSetDataRequest.h"
#include "server/requests/UserSyncRequest.h"
#include "server/responses/SyncSetDataResponse.h"
#include "server/responses/UserSyncResponse.h"

#include <fmt/format.h>

namespace kestrune {
namespace {

// The action is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle by the time it is called.
engine::Routine DelayedCall(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSecondsRealtime(seconds);
    action();
}

}  // namespace

void GameRequestController::StartSync() {
    const ControlLibrary* library = ControlLibrary::Instance();
    const ControlClient* client = library ? library->Client() : nullptr;
    // A missing library or an interval of zero or less keeps the current _autoSyncTime.
    if (client != nullptr && client->autoSyncTime > 0) _autoSyncTime = client->autoSyncTime;
    ForceSync(nullptr);
}

// Syncs now unless the last answer is at most one second old. With the last answer at 1000, a
// cached server time of 1001 only calls onDone, while 1002 sends a request.
void GameRequestController::ForceSync(std::function<void()> onDone) {
    VH_LOG("GameRequestController.ForceSync");
    const std::int64_t age =
        static_cast<std::int64_t>(TimeUtil::GetCachedServerTime()) - _lastSyncResponseTime;
    if (age <= 1) {
        if (onDone) onDone();
        return;
    }
    // The timer is stopped first so that it cannot fire while this request is under way; it starts
    // again after the answer. The _alive token is tested after onDone, since onDone might itself
    // end the controller.
    StopSync();
    Sync([this, alive = std::weak_ptr<int>(_alive), onDone = std::move(onDone)] {
        if (onDone) onDone();
        if (!alive.expired()) StartSyncTimer();
    });
}

void GameRequestController::ForceSyncAtTime(std::int32_t completeStamp) {
    VH_LOG(fmt::format("GameRequestController.ForceSyncAtTime({})", completeStamp));
    std::int64_t delay = static_cast<std::int64_t>(completeStamp) -
                         static_cast<std::int64_t>(TimeUtil::GetCachedServerTime());
    // A stamp 30 seconds ahead waits 30 seconds; one that is past or due now waits one second.
    if (delay <= 1) delay = 1;
    vornhald::Juggler::StartRoutine(
        DelayedCall(static_cast<float>(delay), [this, alive = std::weak_ptr<int>(_alive)] {
            if (!alive.expired()) ForceSync(nullptr);
        }));
}

void GameRequestController::TimerSync() { ForceSync(nullptr); }

// Once the request is answered, onDone runs on success and failure alike, which is what lets the
// timer continue after a failed sync.
void GameRequestController::Sync(std::function<void()> onDone) {
    VH_LOG("GameRequestController.Sync");
    auto process = ::kestrune::UserSyncRequest::Send();
    if (!process) return;
    process->Handle([this, alive = std::weak_ptr<int>(_alive), onDone = std::move(onDone)](
                        const vornhald::server::RequestResult<UserSyncResponse>& result) {
        if (!alive.expired() && result.isSuccess && result.data) {
            // The server time comes in milliseconds and is kept in seconds, the unit ForceSync
            // compares with. A failed answer leaves the old value, so it does not make the next
            // ForceSync skip.
            _lastSyncResponseTime = static_cast<std::int32_t>(result.system.time / 1000);
            HandleEvents(result.data->events, true, false);
        }
        if (onDone) onDone();
    });
}

void GameRequestController::ResetSyncTimer() {
    // StartSyncTimer also stops a running timer, but not when requests are disallowed, as it
    // returns before that. This call stops it in that case too.
    StopSync();
    StartSyncTimer();
}

void GameRequestController::StopSync() {
    if (_syncTimer.IsRunning()) vornhald::Juggler::StopRoutine(_syncTimer);
}

void GameRequestController::StartSyncTimer() {
    // A session error or server death stopped the timer for good.
    if (!_allowRequests) return;
    // One timer at a time, whoever restarts it.
    StopSync();
    _syncTimer = vornhald::Juggler::StartRoutine(SyncTimerRoutine());
}

// One wait and one sync per run; the repetition comes from the answer starting a new timer. The
// interval is thus counted from the answer, and a slow one cannot overlap with the next timed
// sync.
engine::Routine GameRequestController::SyncTimerRoutine() {
    co_yield engine::WaitForSecondsRealtime(static_cast<float>(_autoSyncTime));
    Sync([this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) StartSyncTimer();
    });
}

void GameRequestController::SyncSetDataRequest(
    std::function<void(const SyncSetDataResponse&)> callback, std::function<void()> onFailed) {
    auto process = ::kestrune::SyncSetDataRequest::Send(_playerController->LocalData());
    if (!process) {
        // A request that could not be created counts as a failure here, so the caller still hears
        // back.
        if (onFailed) onFailed();
        return;
    }
    // No member is used in this lambda, so it needs no _alive check.
    process->Handle([callback = std::move(callback), onFailed = std::move(onFailed)](
                        const vornhald::server::RequestResult<SyncSetDataResponse>& result) {
        if (!result.isSuccess) {
            if (onFailed) onFailed();
            return;
        }
        // A success without a body is passed on as a default response.
        if (callback) callback(result.data.value_or(SyncSetDataResponse{}));
    });
}

}  // namespace kestrune
