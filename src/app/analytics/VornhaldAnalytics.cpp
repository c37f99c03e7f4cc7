/*
 * Carries JSON records through one queue shared by all instances. LogEvent makes a record,
 * TrySendLog queues it and starts the sending routine if none runs, and LogAfterDelay moves
 * records in batches to SendBatch. The result either drops a batch or puts its records back in the
 * queue. Pause and quit save unsent records to a file, which Initialize reads back. Configure has
 * to run before an instance receives pause and quit calls.
 */
#include "app/analytics/VornhaldAnalytics.h"

#include "app/DoubleJsonConverter.h"
#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/core/WaitInstructions.h"
#include "server/requests/StatRequest.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrune {
namespace {

constexpr std::size_t kMaxLogSize = 5;

// A record waits in pendingLogs or belongs to a batch in inProcessLogs, not both: it moves over
// when its batch is cut and comes back only if sending fails. The batches are shared pointers so
// that the list and the result callback refer to the same object.
struct SharedState {
    std::vector<std::string> pendingLogs;
    std::list<std::shared_ptr<std::vector<std::string>>> inProcessLogs;
    engine::RoutineHandle sendRoutine;
    std::size_t maxLogSize = kMaxLogSize;
    // The pending file a pause or quit wrote, until the next start reads it; empty for none.
    std::string savedFile;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// Empty pieces are kept and the result has at least one element: "a{,}{,}b" gives "a", "" and "b",
// and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

}  // namespace

VornhaldAnalytics::VornhaldAnalytics()
    : _filePath((std::filesystem::path(engine::Paths::persistentDataPath()) / FILE_NAME).string()) {
}

// The Juggler was given this pointer, so both handlers are taken out before the object goes. The
// queue and the sending routine do not belong to the instance and carry on.
VornhaldAnalytics::~VornhaldAnalytics() {
    if (!_registered) return;
    vornhald::Juggler::RemovePauseHandler(this);
    vornhald::Juggler::RemoveQuitHandler(this);
}

std::string VornhaldAnalytics::MakeRecord(const json::Value& context) {
    json::Value message = json::Value::object();
    // The table name is copied to the top level and also stays inside "data"; a context without
    // one gets a default value here.
    message["table"] = context.contains("table") ? context["table"] : json::Value();
    message["data"] = context;
    return json::Dump(message, DoubleJsonConverter::Writer());
}

const std::vector<std::string>& VornhaldAnalytics::PendingLogs() { return Shared().pendingLogs; }

std::size_t VornhaldAnalytics::InProcessBatchCount() { return Shared().inProcessLogs.size(); }

void VornhaldAnalytics::ResetShared() { Shared() = SharedState{}; }

void VornhaldAnalytics::Configure() { Initialize(); }

void VornhaldAnalytics::LogEvent(const std::string&, const json::Value& context) {
    TrySendLog(MakeRecord(context));
}

void VornhaldAnalytics::OnPause(bool pauseStatus) {
    if (pauseStatus) SavePendingLogs();
}

void VornhaldAnalytics::OnQuit() { SavePendingLogs(); }

void VornhaldAnalytics::Initialize() {
    Shared().maxLogSize = kMaxLogSize;
    // A repeated Configure must not add the handlers twice, but it does look for the pending file
    // again.
    if (!_registered) {
        vornhald::Juggler::AddPauseHandler(this);
        vornhald::Juggler::AddQuitHandler(this);
        _registered = true;
    }
    SendPreviousPendingLogs();
}

void VornhaldAnalytics::SendPreviousPendingLogs() {
    std::ifstream in(_filePath, std::ios::binary);
    if (!in) return;
    std::stringstream content;
    content << in.rdbuf();
    in.close();
    const std::string text = content.str();
    // Its records move to the queue, which the next pause or quit writes again: left in place,
    // the file would send them once more after every start.
    std::error_code removeError;
    std::filesystem::remove(_filePath, removeError);
    Shared().savedFile.clear();
    if (removeError) {
        vornhald::debugging::Debug::LogError("SendPreviousPendingLogs cannot remove " + _filePath +
                                             ": " + removeError.message());
    }
    // An empty queue is saved as a file of no length. Split would turn that into one empty piece
    // and report it as an error.
    if (text.empty()) return;
    auto pieces = Split(text, SEPARATOR);
    const auto empty = std::count_if(pieces.begin(), pieces.end(),
                                     [](const std::string& piece) { return piece.empty(); });
    if (empty > 0) {
        vornhald::debugging::Debug::LogError("SendPreviousPendingLogs empty logs exist. Count: " +
                                             std::to_string(empty));
    }
    for (auto& piece : pieces) {
        if (!piece.empty()) TrySendLog(std::move(piece));
    }
}

void VornhaldAnalytics::SavePendingLogs() {
    // Set before writing, so that a batch which succeeds later knows there is a file to bring up
    // to date.
    Shared().savedFile = _filePath;
    WritePendingFile(_filePath);
}

void VornhaldAnalytics::WritePendingFile(const std::string& filePath) {
    // The batches in flight are written too, in case the process does not come back, but stay
    // in flight: a success must not leave a copy of them in the queue.
    const auto& shared = Shared();
    std::vector<std::string> records = shared.pendingLogs;
    for (const auto& batch : shared.inProcessLogs) {
        records.insert(records.end(), batch->begin(), batch->end());
    }
    try {
        const std::filesystem::path path(filePath);
        // The text goes to a side file first and replaces the old one by rename, so a failed write
        // leaves the previous pending file in place. The inner block closes the stream before the
        // rename.
        const std::filesystem::path temporary = path.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (!out) throw std::runtime_error("cannot open " + temporary.string());
            out << Join(records, SEPARATOR);
            out.flush();
            if (!out) throw std::runtime_error("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& failure) {
        vornhald::debugging::Debug::LogError(
            std::string("VornhaldAnalyticsService SaveToFile exception : ") + failure.what());
    }
}

void VornhaldAnalytics::TrySendLog(std::string record) {
    // An empty record would leave a gap between commas in the JSON array that SendBatch builds.
    if (record.empty()) return;
    auto& shared = Shared();
    shared.pendingLogs.push_back(std::move(record));
    // One routine serves the whole queue; a second would send batches more often than the period
    // allows.
    if (shared.sendRoutine.IsRunning()) return;
    shared.sendRoutine = vornhald::Juggler::StartRoutine(LogAfterDelay());
}

engine::Routine VornhaldAnalytics::LogAfterDelay() {
    while (!Shared().pendingLogs.empty()) {
        // The wait comes before each attempt, so records logged close together share a batch. With
        // 7 queued and the device online, the first pass sends 5 and the second, a period later,
        // sends 2. Offline passes take nothing from the queue and simply wait again.
        co_yield engine::WaitForSeconds(SEND_PERIOD);
        if (!vornhald::utils::InternetChecker::IsConnectionAvailable()) continue;
        auto& shared = Shared();
        const std::size_t count = std::min(shared.pendingLogs.size(), shared.maxLogSize);
        // The queue may have been emptied during the wait, for instance by ResetShared.
        if (count == 0) continue;
        auto batch = std::make_shared<std::vector<std::string>>(
            shared.pendingLogs.begin(),
            shared.pendingLogs.begin() + static_cast<std::ptrdiff_t>(count));
        shared.pendingLogs.erase(shared.pendingLogs.begin(),
                                 shared.pendingLogs.begin() + static_cast<std::ptrdiff_t>(count));
        // Listed before sending, because SendBatch may report a failure at once and the callback
        // looks for the batch in this list.
        shared.inProcessLogs.push_back(batch);
        SendBatch(batch);
    }
    // Clearing the handle lets the next TrySendLog start a new routine.
    Shared().sendRoutine = {};
}

// Each record is already JSON text, so joining with commas inside brackets gives an array: records
// {"a":1} and {"b":2} become [{"a":1},{"b":2}].
void VornhaldAnalytics::SendBatch(std::shared_ptr<std::vector<std::string>> batch) {
    const std::string message = "[" + Join(*batch, ",") + "]";
    const auto done = [batch](bool success) {
        auto& shared = Shared();
        // Compares pointers, not contents, so two batches with equal records stay distinct. A
        // second result for the same batch finds nothing and is ignored.
        const auto found =
            std::find(shared.inProcessLogs.begin(), shared.inProcessLogs.end(), batch);
        // A reset forgot the batch: its records are gone with the rest.
        if (found == shared.inProcessLogs.end()) return;
        // Must precede the file write below, which would otherwise include this batch again.
        shared.inProcessLogs.erase(found);
        if (success) {
            // A file written while the batch was in flight would send it again at the next start.
            if (!shared.savedFile.empty()) WritePendingFile(shared.savedFile);
            return;
        }
        // Failed records go behind newer ones, so sending order is not kept. The routine may have
        // ended while the batch was out, hence the restart.
        shared.pendingLogs.insert(shared.pendingLogs.end(), batch->begin(), batch->end());
        if (!shared.sendRoutine.IsRunning())
            shared.sendRoutine = vornhald::Juggler::StartRoutine(LogAfterDelay());
    };
    // No process means no callback will come, so it counts as a failure and the records are queued
    // again.
    auto process = StatRequest::Send(message, false);
    if (!process) {
        done(false);
        return;
    }
    process->Handle([done](const auto& result) { done(result.isSuccess); });
}

}  // namespace kestrune
