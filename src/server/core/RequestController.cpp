/*
 * Takes request processes one at a time to the processor and queues the rest. Accept sends at once
 * when the processor is idle; otherwise the process waits until OnProcessorFree makes
 * TrySendNextRequest take the next one. The current controller and the fatal error state are
 * static, shared through one resettable holder.
 */
#include "server/core/RequestController.h"

#include "core/logging/Debug.h"
#include "core/utils/ResettableState.h"
#include "server/core/AuthData.h"
#include "server/core/IRequestProcess.h"
#include "server/core/RequestErrorCode.h"
#include "server/core/RequestProcessor.h"
#include "server/core/RequestQueue.h"
#include "server/core/RequestUrlBuilder.h"
#include "server/core/logger/IRequestLogger.h"
#include "server/core/logger/RequestLoggerFactory.h"

#include <fmt/format.h>

namespace vornhald::server {
namespace {

// Kept in one struct so that ResetClassState resets the instance, event, flag and last send info
// together.
struct ControllerState {
    RequestController* instance = nullptr;
    Event<int> onGetFatalError;
    bool isExistsFatalError = false;
    SendRequestInfo lastSendRequestInfo;
};

ResettableState<ControllerState>& Holder() {
    // Made on first use, so it is ready even when called from another static's initialiser.
    static ResettableState<ControllerState> holder;
    return holder;
}

ControllerState& State() { return Holder().Get(); }

}  // namespace

RequestController* RequestController::Instance() { return State().instance; }

Event<int>& RequestController::OnGetFatalError() { return State().onGetFatalError; }

bool RequestController::IsExistsFatalError() { return State().isExistsFatalError; }

void RequestController::SetIsExistsFatalError(bool value) { State().isExistsFatalError = value; }

SendRequestInfo& RequestController::LastSendRequestInfo() { return State().lastSendRequestInfo; }

void RequestController::ResetClassState() { Holder().Reset(); }

// Only raises the event; the flag behind IsExistsFatalError is set separately.
void RequestController::DispatchFatalError(int errorCode) {
    auto& event = OnGetFatalError();
    if (event.HasSubscribers()) event.Raise(errorCode);
}

RequestController::RequestController(std::string projectName, std::string serverKey,
                                     std::string platformId, std::string platform,
                                     std::string initialServerUrl, std::string platformName) {
    // The newest controller replaces any earlier one as Instance.
    State().instance = this;
    // Made first because the queue, URL builder and processor all receive this logger.
    _logger = logger::RequestLoggerFactory::Create();
    _queue = std::make_unique<RequestQueue>(_logger);
    _authData = std::make_shared<server::AuthData>(
        std::move(projectName), std::move(serverKey), std::move(platformId), std::move(platform),
        std::move(initialServerUrl), std::move(platformName));
    _urlBuilder = std::make_shared<RequestUrlBuilder>(_authData, _logger);
    _requestProcessor = std::make_unique<RequestProcessor>(_logger);
    _processorFree = _requestProcessor->OnProcessorFree.Subscribe([this] { TrySendNextRequest(); });
}

RequestController::~RequestController() {
    // An older controller destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (State().instance == this) State().instance = nullptr;
}

void RequestController::Init(std::function<void()> onDone) {
    // The flag is set before onDone runs, so requests sent from onDone already follow the rules
    // for an initialized controller.
    PerformInit(Guarded([this, onDone = std::move(onDone)] {
        _isInitialized = true;
        if (onDone) onDone();
    }));
}

void RequestController::PerformInit(std::function<void()> onDone) {
    if (onDone) onDone();
}

void RequestController::PerformSend(RequestBase&, std::function<void()> onDone) {
    if (onDone) onDone();
}

std::string RequestController::GetFullStaticUrl(const std::string& partialUrl) {
    auto& staticUrl = _authData->staticUrl;
    if (staticUrl.empty()) staticUrl = std::string(DEFAULT_STATIC_URL) + "/" + _authData->project;
    if (staticUrl.starts_with("https")) return staticUrl + "/" + partialUrl;
    return "https://" + staticUrl + "/" + partialUrl;
}

void RequestController::Dispose() {
    if (State().instance == this) State().instance = nullptr;
}

void RequestController::ClearQueue() {
    // Empties only the waiting queue; a request already with the processor is not touched.
    while (_queue->Shift()) {
    }
}

void RequestController::OnRequestSendSuccess(const Response::SystemData& system) {
    if (OnSystemGet.HasSubscribers()) OnSystemGet.Raise(system);
}

void RequestController::Accept(const std::shared_ptr<IRequestProcess>& process,
                               bool isHighPriority) {
    _logger->LogRequestAdded(*process);
    if (!_requestProcessor->HasRequestInProcess()) {
        // An idle processor gets the process directly, without passing through the queue.
        _requestProcessor->SendRequest(process);
    } else if (isHighPriority && !_isInitialized) {
        _queue->Unshift(process);
    } else {
        _queue->Push(process);
    }
}

void RequestController::RefuseAfterFatalError(IRequestProcess& process, const std::string& method) {
    // Aborted before the hook below is told, so the hook runs after the abort handlers.
    process.AsProcess().Abort();
    VH_LOG_WARNING(fmt::format("Request={} aborted by fatal error with code {}", method,
                               RequestErrorCode::REQUIRED_PARAM_ERROR_CODE));
    OnRefusedAfterFatalError(method);
}

void RequestController::OnRefusedAfterFatalError(const std::string&) {}

void RequestController::TrySendNextRequest() {
    // An empty queue yields null and nothing is sent; the next Accept then starts the processor
    // again.
    if (auto next = _queue->Shift()) _requestProcessor->SendRequest(std::move(next));
}

std::function<void()> RequestController::Guarded(std::function<void()> action) {
    // The weak pointer lets a late callback see that the controller's lifetime token is gone and
    // skip the action, which captures this.
    return [life = std::weak_ptr<int>(_lifetime), action = std::move(action)] {
        if (!life.expired()) action();
    };
}

}  // namespace vornhald::server
