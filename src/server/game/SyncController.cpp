#include "server/game/SyncController.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/WaitInstructions.h"
#include "server/game/GameRequestController.h"
#include "server/responses/SyncSetDataResponse.h"

namespace kestrune {

SyncController::SyncController() = default;

SyncController::~SyncController() {
    if (_timer.IsRunning()) vornhald::Juggler::StopRoutine(_timer);
}

void SyncController::TimerSync() {
    if (_timer.IsRunning()) vornhald::Juggler::StopRoutine(_timer);
    _timer = vornhald::Juggler::StartRoutine(TimerRoutine());
}

engine::Routine SyncController::TimerRoutine() {
    // One routine ticks for the whole session: a tick whose upload ends at once must not
    // restart (and so destroy) the routine that is running it.
    while (true) {
        co_yield engine::WaitForSecondsRealtime(static_cast<float>(_autoSyncTime));
        auto done = std::make_shared<bool>(false);
        UpdateData([done] { *done = true; });
        // Looked at once a frame rather than through a wait instruction capturing `done`,
        // which g++ 12 releases once too often (see Routine.h).
        while (!*done) co_yield nullptr;
    }
}

void SyncController::UpdateData(std::function<void()> onDone) {
    if (_isUpdating || !_isDirty) {
        if (onDone) onDone();
        return;
    }
    Upload(std::move(onDone));
}

void SyncController::ForceSaveData() { Upload(nullptr); }

void SyncController::Upload(std::function<void()> onDone) {
    auto* controller = GameRequestController::Instance();
    if (controller == nullptr) {
        if (onDone) onDone();
        return;
    }
    _isUpdating = true;
    const std::weak_ptr<int> alive = _alive;
    // A withheld request (after a session error) never answers, and the timer stops with it.
    controller->SyncSetDataRequest(
        [this, alive, onDone](const SyncSetDataResponse&) {
            if (alive.expired()) return;
            _isUpdating = false;
            _isDirty = false;
            if (onDone) onDone();
        },
        [this, alive, onDone] {
            if (alive.expired()) return;
            _isUpdating = false;
            if (onDone) onDone();
        });
}

}  // namespace kestrune
