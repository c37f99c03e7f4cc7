#pragma once

#include "core/types/Event.h"
#include "server/core/RequestSendProcess.h"
#include "server/core/Response.h"
#include "server/core/SendRequestInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace vornhald::server {

class AuthData;
class IRequestProcess;
class RequestBase;
class RequestProcessor;
class RequestQueue;
class RequestUrlBuilder;

namespace logger {
class IRequestLogger;
}

// The one client of the game server. It sends one request at a time and queues the others in
// sending order, raises the server's system block after every request, and after a fatal
// server error (code 4) lets through only the requests that may still be sent (the remote
// log). The game derives its own controller, which adds the session argument and the error
// windows. Main thread only.
class RequestController {
public:
    // "https://" and the maker's default static-content host.
    static constexpr const char* DEFAULT_STATIC_URL = "https://static.vornhald.invalid";

    // The last constructed controller; null once it was disposed or destroyed.
    static RequestController* Instance();
    // Raised with the error code of a fatal server error.
    static Event<int>& OnGetFatalError();
    // Set once a fatal server error arrived; stays set for the rest of the run.
    static bool IsExistsFatalError();
    static void SetIsExistsFatalError(bool value);
    // The last request that completed, success or error.
    static SendRequestInfo& LastSendRequestInfo();
    // Raises OnGetFatalError with the code.
    static void DispatchFatalError(int errorCode);
    // Forgets everything the class holds for the whole process: the instance, the fatal error
    // flag and its subscribers, the last request. Stops and disposes nothing.
    static void ResetClassState();

    RequestController(const RequestController&) = delete;
    RequestController& operator=(const RequestController&) = delete;
    virtual ~RequestController();

    // The connection settings.
    server::AuthData& AuthData() { return *_authData; }
    const server::AuthData& AuthData() const { return *_authData; }

    // Runs PerformInit, then marks the controller initialized and calls `onDone`.
    void Init(std::function<void()> onDone = nullptr);

    // Sends the request now or queues it, and returns its process; attach the result callback
    // with Handle. `onServerError` hears the code of a failure first. Before Init completed, a
    // high-priority request waits in front of the others. After a fatal server error, a
    // request that may not be sent any more is returned aborted: its callbacks never run.
    template <class T>
    std::shared_ptr<RequestSendProcess<T>> Send(
        std::shared_ptr<Request<T>> request, std::function<void(const std::string&)> onServerError,
        int requestTimeout, bool isHighPriority);

    // The content delivery URL of `partialUrl`, "https://" in front.
    std::string GetFullStaticUrl(const std::string& partialUrl = "");

    // Forgets the static instance; nothing is stopped.
    virtual void Dispose();

    // Raised with the system block of every completed request; a failed one's block has only
    // defaults (Response::SystemData::IsPresent is false).
    Event<const Response::SystemData&> OnSystemGet;

protected:
    // The host `initialServerUrl` carries no scheme.
    RequestController(std::string projectName, std::string serverKey, std::string platformId,
                      std::string platform, std::string initialServerUrl, std::string platformName);

    // Calls `onDone` at once; a subclass may set itself up first.
    virtual void PerformInit(std::function<void()> onDone);
    // Calls `onDone` at once, which queues or sends the request. A subclass may add arguments
    // first, or withhold the call: a withheld request is never sent nor answered.
    virtual void PerformSend(RequestBase& request, std::function<void()> onDone);

    // Hears a request refused after a fatal server error (after its warning), so that a
    // subclass can tell the player why nothing is sent any more; does nothing here.
    virtual void OnRefusedAfterFatalError(const std::string& method);

    // Takes every waiting process out of the queue, neither running nor aborting it.
    void ClearQueue();

    template <class T>
    std::shared_ptr<RequestSendProcess<T>> CreateProcess(std::shared_ptr<Request<T>> request,
                                                         int requestTimeout) {
        return std::make_shared<RequestSendProcess<T>>(std::move(request), _urlBuilder, _logger,
                                                       requestTimeout);
    }

    std::shared_ptr<logger::IRequestLogger> _logger;
    std::shared_ptr<server::AuthData> _authData;
    // A subclass may replace it after construction.
    std::shared_ptr<RequestUrlBuilder> _urlBuilder;
    std::unique_ptr<RequestQueue> _queue;
    std::unique_ptr<RequestProcessor> _requestProcessor;
    // For the subclass, which sets it when its own init request succeeded.
    bool _isInitRequestDone = false;
    // Set when Init completed.
    bool _isInitialized = false;

private:
    void OnRequestSendSuccess(const Response::SystemData& system);
    // The continuation of PerformSend: sends the process now or queues it.
    void Accept(const std::shared_ptr<IRequestProcess>& process, bool isHighPriority);
    void RefuseAfterFatalError(IRequestProcess& process, const std::string& method);
    void TrySendNextRequest();
    std::function<void()> Guarded(std::function<void()> action);

    Subscription _processorFree;
    // Expires with the controller, for the callbacks it leaves with processes.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

template <class T>
std::shared_ptr<RequestSendProcess<T>> RequestController::Send(
    std::shared_ptr<Request<T>> request, std::function<void(const std::string&)> onServerError,
    int requestTimeout, bool isHighPriority) {
    auto process = CreateProcess(request, requestTimeout);
    process->OnServerError = std::move(onServerError);
    // Attached before the caller's handler, so it runs first.
    process->Handle([this, life = std::weak_ptr<int>(_lifetime)](const RequestResult<T>& result) {
        if (!life.expired()) OnRequestSendSuccess(result.system);
    });
    if (IsExistsFatalError() && !request->CanSendOnFatalError()) {
        RefuseAfterFatalError(*process, request->Method());
        return process;
    }
    std::shared_ptr<IRequestProcess> queued = process;
    PerformSend(*request,
                Guarded([this, queued, isHighPriority] { Accept(queued, isHighPriority); }));
    return process;
}

}  // namespace vornhald::server
