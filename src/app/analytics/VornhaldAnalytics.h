#pragma once

#include "app/analytics/IAnalytics.h"
#include "core/juggler/IPauseHandler.h"
#include "core/juggler/IQuitHandler.h"
#include "platform/engine/core/Routine.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace kestrune {

// The game's own analytics sink: every event becomes a JSON record {"table", "data"} in a
// queue, sent in batches of at most 5 with "stat.send", one batch every 2 seconds while the
// device is online. A failed batch goes back to the end of the queue. On pause and quit the
// queue (with the batches in flight) is written to the pending file "_AnalyticsVh.data", whose
// records are queued again at the next Configure, which removes the file; a batch that goes
// out after the file was written writes it again without that batch.
//
// The queue and the batches in flight are shared by all instances, as the sending routine is.
class VornhaldAnalytics : public IAnalytics,
                          public vornhald::IPauseHandler,
                          public vornhald::IQuitHandler {
public:
    static constexpr const char* SEPARATOR = "{,}";
    static constexpr const char* FILE_NAME = "_AnalyticsVh.data";
    static constexpr float SEND_PERIOD = 2.0f;

    VornhaldAnalytics();
    ~VornhaldAnalytics() override;

    void Configure() override;
    // The record of the context; the name is not used.
    void LogEvent(const std::string& name, const json::Value& context) override;
    // Does nothing.
    void AssignPlatformId() {}

    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

    // {"table": the context's "table", "data": the context}, compact, floats without exponent.
    static std::string MakeRecord(const json::Value& context);

    // The shared queue, for tests and the debug overlay.
    static const std::vector<std::string>& PendingLogs();
    static std::size_t InProcessBatchCount();
    // Forgets the shared queue and stops sending (tests).
    static void ResetShared();

private:
    void Initialize();
    void SendPreviousPendingLogs();
    void SavePendingLogs();
    // The queue, then the batches in flight.
    static void WritePendingFile(const std::string& filePath);
    static void TrySendLog(std::string record);
    static engine::Routine LogAfterDelay();
    static void SendBatch(std::shared_ptr<std::vector<std::string>> batch);

    std::string _filePath;
    bool _registered = false;
};

}  // namespace kestrune
