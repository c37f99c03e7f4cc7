#pragma once

#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"

#include <functional>
#include <memory>

namespace kestrune {

// Uploads the player's local record ("sync.setData") within a second of a change: a timer of
// one second of real time sends it when it is dirty and no upload is in flight. A failed upload
// leaves the record dirty, so the next tick sends it again. Main thread only.
class SyncController {
public:
    SyncController();
    ~SyncController();
    SyncController(const SyncController&) = delete;
    SyncController& operator=(const SyncController&) = delete;

    void SetDataDirty() { _isDirty = true; }
    // Starts the upload timer (again, when it runs).
    void TimerSync();
    // One tick of the timer.
    void UpdateData(std::function<void()> onDone);
    // Uploads now, whatever runs.
    void ForceSaveData();

    bool IsDirty() const { return _isDirty; }
    bool IsUpdating() const { return _isUpdating; }

private:
    engine::Routine TimerRoutine();
    void Upload(std::function<void()> onDone);

    int _autoSyncTime = 1;
    engine::RoutineHandle _timer;
    bool _isUpdating = false;
    bool _isDirty = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
