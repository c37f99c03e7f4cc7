#pragma once

#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "core/logging/ILogRequestClient.h"
#include "core/logging/LogForm.h"
#include "core/logging/LogTextLimit.h"
#include "core/logging/MessageList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/json/FieldSerializer.h"
#include "platform/net/ConnectivityMonitor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace vornhald::debugging::logger {

// The remote error log: a scene component that hears everything the engine logs, keeps the
// recent errors and the recent other lines in bounded queues, and sends the error records to
// the server's log sink one at a time, each distinct error text at most once while it is among
// the recently sent records. A subclass names the log index, the version, the limits, the
// reaction to server errors and fills the records.
//
// The first logger made registers itself and survives scene loads; a later one removes itself.
// A development build collects but never sends on its own and stores nothing. Main thread only.
template <class TLogForm>
class DebugLogger : public engine::Script {
    static_assert(std::is_base_of_v<LogForm, TLogForm>, "the records of the log are LogForms");

public:
    // Preference keys: the version of the run that last loaded stored records, and the stored
    // error queue.
    static constexpr const char* CURRENT_VERSION_KEY = "DebugObserverVer";
    static constexpr const char* LOG_FILE_NAME = "error.log";

    enum class SendMethodResult : std::int32_t {
        // A record was handed to the server client.
        Regular = 0,
        // A request is still in flight; nothing was done.
        IsSending = 1,
        // Building or starting the request failed.
        Exception = 2,
        // No record qualifies.
        NothingToSend = 3
    };

    using MessageList = logger::MessageList<TLogForm>;
    using OnServerErrorAction = ILogRequestClient::OnServerError;

    // The registered logger while it is alive, else the first one found in the loaded scenes
    // (not remembered), else null.
    static DebugLogger* Instance();

    // The log index sent with every record.
    virtual std::string ElasticSearchDb() const = 0;
    // The application version that guards the stored records.
    virtual std::string CurrentVersion() const = 0;
    // Makes the record of one error.
    virtual TLogForm PerformAddErrorMessage(const std::string& logString,
                                            const std::string& stackTrace,
                                            const std::string& type) const = 0;

    // Sends one record every `timeInSeconds` seconds of real time, the first one now. Nothing in
    // a development build or while the timer runs: a second call keeps the first period.
    void ActivateAutoSync(int timeInSeconds);
    // Stops the timer; nothing when none runs.
    void DeactivateAutoSync();
    void Dispose() { DeactivateAutoSync(); }

    // Records an error of the caller's own kind (no stack trace), and the same text as an
    // ordinary line. Nothing for an empty text.
    void CustomLog(const std::string& logString, const std::string& type);

    // Stores the error queue under LOG_FILE_NAME and saves the preferences at once (a failing
    // save throws). Nothing when the queue is empty or in a development build.
    void SaveErrors();
    // Takes the records the previous run stored, when it ran the same version, to be sent before
    // this run's; records of another version are discarded unread.
    void LoadErrors();

    // The text of every queued error, one per line, oldest first.
    std::string ErrorMessagesBuiltString() const;
    // Every queued ordinary line, one per line, oldest first.
    std::string DebugMessagesBuiltString() const;

    void SetRequestClient(std::shared_ptr<ILogRequestClient> client) {
        _requestClient = std::move(client);
    }
    // Null until set.
    const std::shared_ptr<ILogRequestClient>& RequestClient() const { return _requestClient; }

protected:
    // Seconds between sends while the previous run's records go out.
    static constexpr float PREV_SESSION_SYNC_TIME = 2.0f;

    DebugLogger() = default;

    // Longest ordinary line and longest stack trace kept, in characters.
    virtual int MaxMessageLength() const = 0;
    virtual int MaxTraceLength() const = 0;
    // Capacity of the ordinary-line queue.
    virtual int MaxDebugLogCount() const = 0;
    // Capacity of the error queue and of the sent list.
    virtual int MaxErrorLogCount() const = 0;
    // The reaction to a failing log request's error code.
    virtual OnServerErrorAction OnServerError() const = 0;
    // The build kind, as the log facade reports it.
    virtual bool IsDevelopmentBuild() const { return Debug::isDebugBuild(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::Routine TimerRoutine(engine::Ref<DebugLogger> logger);
    void Tick();

    void HandleLog(const std::string& text, const std::string& stack, engine::LogType type);
    void AddErrorMessage(const std::string& logString, const std::string& stackTrace,
                         const std::string& type);
    void AddDebugMessage(const std::string& message);

    SendMethodResult SendErrorMessages(const std::deque<TLogForm>& errorsList);
    const TLogForm* FindFirstUnsent(const std::deque<TLogForm>& errorsList) const;
    void OnLogRequestCompleted(const TLogForm& record, bool isSuccess);
    std::optional<MessageList> ReadStoredErrors() const;

    template <class TItem>
    static void TrimFront(std::deque<TItem>& queue, int capacity);

    std::deque<std::string> _debugMessagesQueue;
    std::deque<TLogForm> _errorMessagesQueue;
    // Present while the previous run's records wait to be sent.
    std::optional<std::deque<TLogForm>> _errorMessagesPrevSessionList;
    // Records whose sending succeeded, oldest first: their texts are not sent again.
    std::deque<TLogForm> _sentErrorMessagesList;
    bool _sendInProcess = false;
    bool _prevSessionsErrorsSyncing = false;
    // This object is the registered logger.
    bool _initialized = false;
    std::shared_ptr<ILogRequestClient> _requestClient;
    std::optional<engine::Log::Handle> _logListener;

    // Each logger has its own timer: one that is gone leaves a new logger free to start its own.
    int _autoSyncTime = 0;
    engine::RoutineHandle _timerRoutine;
    // One registered logger per record type.
    static inline engine::Ref<DebugLogger> _instance;
};

// ---- Implementation ------------------------------------------------------------------------

template <class TLogForm>
DebugLogger<TLogForm>* DebugLogger<TLogForm>::Instance() {
    if (auto* registered = _instance.get()) return registered;
    return engine::GameObject::FindObjectOfType<DebugLogger>();
}

template <class TLogForm>
void DebugLogger<TLogForm>::ActivateAutoSync(int timeInSeconds) {
    if (IsDevelopmentBuild() || _timerRoutine.IsRunning()) return;
    _autoSyncTime = timeInSeconds;
    _timerRoutine = Juggler::StartRoutine(TimerRoutine(engine::Ref<DebugLogger>(this)));
}

template <class TLogForm>
void DebugLogger<TLogForm>::DeactivateAutoSync() {
    if (_timerRoutine.IsRunning()) Juggler::StopRoutine(_timerRoutine);
    _timerRoutine = {};
}

template <class TLogForm>
void DebugLogger<TLogForm>::CustomLog(const std::string& logString, const std::string& type) {
    if (logString.empty()) return;
    AddErrorMessage(logString, "", type);
    AddDebugMessage(logString);
}

template <class TLogForm>
void DebugLogger<TLogForm>::SaveErrors() {
    if (_errorMessagesQueue.empty() || IsDevelopmentBuild()) return;
    engine::PlayerPrefs::SetString(LOG_FILE_NAME, MessageList(_errorMessagesQueue).ToJson());
    engine::PlayerPrefs::Save();
}

template <class TLogForm>
void DebugLogger<TLogForm>::LoadErrors() {
    const std::string currentVersion = CurrentVersion();
    const std::string storedVersion =
        engine::PlayerPrefs::GetString(CURRENT_VERSION_KEY, currentVersion);
    engine::PlayerPrefs::SetString(CURRENT_VERSION_KEY, currentVersion);
    if (storedVersion == currentVersion) {
        const std::optional<MessageList> stored = ReadStoredErrors();
        if (!stored || stored->messageList.empty()) return;
        if (!_errorMessagesPrevSessionList) _errorMessagesPrevSessionList.emplace();
        for (const TLogForm& record : stored->messageList) {
            _errorMessagesPrevSessionList->push_back(record);
        }
        if (!_errorMessagesPrevSessionList->empty()) _prevSessionsErrorsSyncing = true;
    }
    engine::PlayerPrefs::DeleteKey(LOG_FILE_NAME);
}

template <class TLogForm>
std::string DebugLogger<TLogForm>::ErrorMessagesBuiltString() const {
    std::string text;
    for (const TLogForm& record : _errorMessagesQueue) {
        text += record.errorMessage;
        text += '\n';
    }
    return text;
}

template <class TLogForm>
std::string DebugLogger<TLogForm>::DebugMessagesBuiltString() const {
    std::string text;
    for (const std::string& line : _debugMessagesQueue) {
        text += line;
        text += '\n';
    }
    return text;
}

template <class TLogForm>
void DebugLogger<TLogForm>::Awake() {
    if (_instance) {
        engine::Object::Destroy(this);
        return;
    }
    _instance = engine::Ref<DebugLogger>(this);
    _initialized = true;
    engine::GameObject::DontDestroyOnLoad(this);
}

template <class TLogForm>
void DebugLogger<TLogForm>::OnEnable() {
    if (!_initialized || _logListener) return;
    _logListener = engine::Log::AddListener(
        [self = engine::Ref<DebugLogger>(this)](const std::string& text, const std::string& stack,
                                                engine::LogType type) {
            if (self) self->HandleLog(text, stack, type);
        });
}

template <class TLogForm>
void DebugLogger<TLogForm>::OnDisable() {
    if (!_initialized || !_logListener) return;
    engine::Log::RemoveListener(*_logListener);
    _logListener.reset();
}

template <class TLogForm>
void DebugLogger<TLogForm>::OnDestroy() {
    DeactivateAutoSync();
    if (!_initialized) return;
    _instance.reset();
}

template <class TLogForm>
engine::Routine DebugLogger<TLogForm>::TimerRoutine(engine::Ref<DebugLogger> logger) {
    // The routine lives on the hub's object; it ends with the logger.
    while (logger) {
        // Chosen before sending, so the tick that finishes the previous run's records still
        // waits the short time.
        const float wait = logger->_prevSessionsErrorsSyncing
                               ? PREV_SESSION_SYNC_TIME
                               : static_cast<float>(logger->_autoSyncTime);
        logger->Tick();
        if (wait <= 0.0f) {
            co_yield nullptr;
        } else {
            co_yield engine::WaitForSecondsRealtime(wait);
        }
    }
}

template <class TLogForm>
void DebugLogger<TLogForm>::Tick() {
    // The device's own connectivity answer, not the debug overlay's switch.
    const auto* monitor = net::ConnectivityMonitor::Instance();
    if (monitor == nullptr || !monitor->IsInternetAvailable()) return;
    if (!_prevSessionsErrorsSyncing) {
        SendErrorMessages(_errorMessagesQueue);
        return;
    }
    // This run's errors wait until every record of the previous run went out.
    if (_errorMessagesPrevSessionList &&
        SendErrorMessages(*_errorMessagesPrevSessionList) != SendMethodResult::NothingToSend) {
        return;
    }
    _errorMessagesPrevSessionList.reset();
    _prevSessionsErrorsSyncing = false;
}

template <class TLogForm>
void DebugLogger<TLogForm>::HandleLog(const std::string& text, const std::string& stack,
                                      engine::LogType type) {
    if (text.empty()) return;
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception:
            AddErrorMessage(text, stack, engine::ToString(type));
            return;
        case engine::LogType::Assert:
        case engine::LogType::Warning:
        case engine::LogType::Log: AddDebugMessage(text); return;
    }
}

template <class TLogForm>
void DebugLogger<TLogForm>::AddErrorMessage(const std::string& logString,
                                            const std::string& stackTrace,
                                            const std::string& type) {
    // The error text itself is kept whole.
    const std::string trace =
        LogTextLimit::Cut(stackTrace, static_cast<std::size_t>(std::max(0, MaxTraceLength())));
    _errorMessagesQueue.push_back(PerformAddErrorMessage(logString, trace, type));
    TrimFront(_errorMessagesQueue, MaxErrorLogCount());
}

template <class TLogForm>
void DebugLogger<TLogForm>::AddDebugMessage(const std::string& message) {
    _debugMessagesQueue.push_back(
        LogTextLimit::Cut(message, static_cast<std::size_t>(std::max(0, MaxMessageLength()))));
    TrimFront(_debugMessagesQueue, MaxDebugLogCount());
}

template <class TLogForm>
typename DebugLogger<TLogForm>::SendMethodResult DebugLogger<TLogForm>::SendErrorMessages(
    const std::deque<TLogForm>& errorsList) {
    if (_sendInProcess) return SendMethodResult::IsSending;
    const TLogForm* unsent = FindFirstUnsent(errorsList);
    if (unsent == nullptr) return SendMethodResult::NothingToSend;
    // A copy: sending may log, and logging changes the queues.
    const TLogForm record = *unsent;
    try {
        _sendInProcess = true;
        if (!_requestClient) throw std::logic_error("no server client is set");
        _requestClient->Send(ElasticSearchDb(), record.type, record.ToJson(), OnServerError(),
                             [self = engine::Ref<DebugLogger>(this), record](bool isSuccess) {
                                 if (self) self->OnLogRequestCompleted(record, isSuccess);
                             });
        return SendMethodResult::Regular;
    } catch (const std::exception& error) {
        Debug::LogError(
            std::string("DebugLogger: smth went wrong on logRequest send exception message: ") +
            error.what());
        _sendInProcess = false;
        return SendMethodResult::Exception;
    }
}

template <class TLogForm>
const TLogForm* DebugLogger<TLogForm>::FindFirstUnsent(
    const std::deque<TLogForm>& errorsList) const {
    for (const TLogForm& record : errorsList) {
        if (record.errorMessage.empty()) continue;
        bool sent = false;
        for (const TLogForm& done : _sentErrorMessagesList) {
            if (done.errorMessage == record.errorMessage) {
                sent = true;
                break;
            }
        }
        if (!sent) return &record;
    }
    return nullptr;
}

template <class TLogForm>
void DebugLogger<TLogForm>::OnLogRequestCompleted(const TLogForm& record, bool isSuccess) {
    // A record that failed stays unsent and goes again at a later tick.
    if (isSuccess) {
        _sentErrorMessagesList.push_back(record);
        TrimFront(_sentErrorMessagesList, MaxErrorLogCount());
    }
    _sendInProcess = false;
}

template <class TLogForm>
std::optional<typename DebugLogger<TLogForm>::MessageList> DebugLogger<TLogForm>::ReadStoredErrors()
    const {
    const std::string text = engine::PlayerPrefs::GetString(LOG_FILE_NAME);
    if (text.empty()) return std::nullopt;
    try {
        return ::json::FromJson<MessageList>(text);
    } catch (const std::exception&) {
        // A damaged list counts as no list; the next SaveErrors replaces it.
        return std::nullopt;
    }
}

template <class TLogForm>
template <class TItem>
void DebugLogger<TLogForm>::TrimFront(std::deque<TItem>& queue, int capacity) {
    const auto limit = static_cast<std::size_t>(std::max(0, capacity));
    while (queue.size() > limit) queue.pop_front();
}

}  // namespace vornhald::debugging::logger
