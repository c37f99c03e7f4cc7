/*
 * Carries one request from URL to outcome, for a send process that knows the answer type. Start
 * launches the transfer and up to two routines that race: one polls for its end, the other waits
 * for the time-out. The winner's callback is paired with OnTransferEnded or OnTimedOut, which
 * stops the loser and fixes the duration. TransferError and AnswerText then read the transfer,
 * which stays until the next Start or Clear.
 */
#include "server/core/RequestSendCore.h"

#include "core/logging/RequestView.h"
#include "core/logging/Syslog.h"
#include "core/processes/Process.h"
#include "core/processes/ProcessFactory.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"
#include "server/core/RequestBase.h"
#include "server/core/RequestController.h"
#include "server/core/RequestError.h"
#include "server/core/RequestErrorCode.h"
#include "server/core/RequestErrorMessage.h"
#include "server/core/RequestErrorTitle.h"
#include "server/core/RequestErrorType.h"
#include "server/core/RequestUrlBuilder.h"
#include "server/core/logger/IRequestLogger.h"

#include <fmt/format.h>

#include <algorithm>

namespace vornhald::server {
namespace {

// Looks at the transfer once a frame; the routine holds only its own weak reference. No wait
// instruction with a capturing predicate is built inside the co_yield: g++ 12 releases the
// captures of such a temporary once too often, which freed the operation's control block while
// the process that owned the routine still referred to it.
engine::Routine WaitForTransfer(std::weak_ptr<engine::WebRequestAsyncOperation> operation) {
    while (true) {
        {
            // The strong reference lives only in this inner block, so the suspended routine
            // doesn't keep the operation alive. Once the operation is gone the wait ends just as
            // if it were done.
            const auto alive = operation.lock();
            if (!alive || alive->isDone()) co_return;
        }
        co_yield nullptr;
    }
}

engine::Routine WaitForSeconds(float seconds) { co_yield engine::WaitForSeconds(seconds); }

debugging::RequestView ViewOf(const engine::WebRequest& request) {
    debugging::RequestView view{request.method(), request.url(), std::nullopt};
    if (const auto& handler = request.downloadHandler()) view.downloadedText = handler->text();
    return view;
}

// Takes the member itself by reference and empties it, so a second call, or one for a routine
// never started, does nothing.
void Stop(std::shared_ptr<processes::Process>& process) {
    if (process) process->KillIfIncomplete();
    process.reset();
}

}  // namespace

// The method name is copied because Clear drops the request while RecordRequestInfo still needs
// the name. The copy reads the _request member, as the parameter has already been moved from.
RequestSendCore::RequestSendCore(std::shared_ptr<RequestBase> request,
                                 std::shared_ptr<RequestUrlBuilder> urlBuilder,
                                 std::shared_ptr<logger::IRequestLogger> logger, int requestTimeout)
    : _request(std::move(request)),
      _method(_request ? _request->Method() : std::string()),
      _urlBuilder(std::move(urlBuilder)),
      _logger(std::move(logger)),
      _requestTimeout(requestTimeout) {}

RequestSendCore::~RequestSendCore() { Clear(); }

void RequestSendCore::Start(int processId, std::function<void()> onTransferDone,
                            std::function<void()> onTimeOut) {
    // A repeated Start must not leave the previous routines running: their callbacks would report
    // on a transfer that has been replaced.
    StopRoutines();
    DisposeTransfer();

    const std::string url = _urlBuilder->BuildURL(*_request);
    _logger->LogRequestUrl(url);
    _requestNumber = _logger->RequestNumber();

    const engine::WebForm& form = _request->WwwFormData();
    // The form alone decides the verb: empty form data gives a GET, anything else a POST.
    _webRequest =
        form.data().empty() ? engine::WebRequest::Get(url) : engine::WebRequest::Post(url, form);
    _webRequest->SetTimeout(_requestTimeout);
    _webRequest->SetChunkedTransfer(true);

    _timeSinceStartRequest = engine::Time::realtimeSinceStartup();
    _asyncOperation = _webRequest->SendWebRequest();

    _requestProcess = processes::ProcessFactory::FromRoutine(
        [operation = std::weak_ptr(_asyncOperation)] { return WaitForTransfer(operation); });
    _requestProcess->Execute(std::move(onTransferDone));
    // A time-out of 0 or less starts no such routine. Otherwise it waits one second longer than
    // the limit given to the transfer itself: 30 gives 31 seconds.
    if (_requestTimeout >= 1) {
        const float wait = static_cast<float>(_requestTimeout) + 1.0f;
        _timeOutProcess =
            processes::ProcessFactory::FromRoutine([wait] { return WaitForSeconds(wait); });
        _timeOutProcess->Execute(std::move(onTimeOut));
    }

    if (_request->NeedLog()) {
        const auto view = ViewOf(*_webRequest);
        debugging::Syslog::LogRequest(processId, &view, &_request->WwwArgs(),
                                      _request->IncludeLogDetails());
    }
}

// The wait routine has run to its end here, so it is only released, whereas the time-out routine
// is killed to keep it from firing later.
void RequestSendCore::OnTransferEnded() {
    Stop(_timeOutProcess);
    _requestProcess.reset();
    MeasureDuration();
}

// Mirrors OnTransferEnded, but leaves the web request untouched: the transfer may go on until
// AbortTransfer, Clear or the next Start.
void RequestSendCore::OnTimedOut() {
    Stop(_requestProcess);
    _timeOutProcess.reset();
    MeasureDuration();
}

void RequestSendCore::MeasureDuration() {
    const double elapsed = engine::Time::realtimeSinceStartup() - _timeSinceStartRequest;
    // Never negative, even if the clock reads lower than at the start.
    _requestDuration = static_cast<float>(std::max(0.0, elapsed));
}

// Three cases give a network error: no transfer at all, a failed one, and one still in progress.
// Only a protocol error becomes an HTTP error.
std::optional<RequestError> RequestSendCore::TransferError(const std::string& info) const {
    if (!_webRequest) return NetworkError(info, "Cannot start the request");
    using Result = engine::WebRequest::Result;
    switch (_webRequest->result()) {
        case Result::Success: return std::nullopt;
        case Result::ProtocolError: return HttpError(info, _webRequest->error());
        // A body that could not be taken in counts as a failed transfer.
        case Result::InProgress:
        case Result::ConnectionError:
        case Result::DataProcessingError: break;
    }
    return NetworkError(info, _webRequest->error());
}

void RequestSendCore::LogResponse(int processId, bool hasWebRequestError) const {
    if (!_request->NeedLog() || !_webRequest) return;
    const auto view = ViewOf(*_webRequest);
    debugging::Syslog::LogResponse(processId, &view, hasWebRequestError,
                                   _request->IncludeLogDetails());
}

// Gives an empty text when there is no transfer or no download handler, so callers can't tell that
// from an empty answer.
std::string RequestSendCore::AnswerText() const {
    if (!_webRequest || !_webRequest->downloadHandler()) return {};
    return _webRequest->downloadHandler()->text();
}

bool RequestSendCore::FollowRedirect(IRequestProcess& process,
                                     const std::optional<std::string>& pid,
                                     const std::optional<std::string>& host) {
    // Start doesn't reset the count, so it covers all executions of this request. Ten redirects
    // pass; the eleventh returns false before the URL builder is touched.
    if (_redirects >= MAX_REDIRECTS) return false;
    ++_redirects;
    _urlBuilder->HandleRedirect(process, pid, host);
    return true;
}

void RequestSendCore::AbortTransfer() {
    if (_webRequest) _webRequest->Abort();
}

// Final for this object: Start and LogResponse dereference the request, so neither may follow. The
// routines stop first, so that none is left waiting on a disposed transfer.
void RequestSendCore::Clear() {
    StopRoutines();
    DisposeTransfer();
    _request.reset();
}

void RequestSendCore::StopRoutines() {
    Stop(_timeOutProcess);
    Stop(_requestProcess);
}

void RequestSendCore::DisposeTransfer() {
    if (_webRequest) _webRequest->Dispose();
    _webRequest.reset();
    _asyncOperation.reset();
}

// Names the configured limit, not the longer wait: with 30 the text reads "Request id: 7 method:
// user.my takes more than 30 seconds."
RequestError RequestSendCore::TimeOutError(const std::string& info) const {
    return RequestError::FromData(
        true, RequestErrorCode::TIME_OUT_ERROR_CODE, RequestErrorType::CLIENT,
        RequestErrorTitle::TIME_OUT_ERROR_TITLE,
        fmt::format(fmt::runtime(RequestErrorMessage::TIME_OUT_ERROR_MESSAGE), info,
                    _requestTimeout),
        "");
}

RequestError RequestSendCore::ParseError(const std::string& info, const std::string& answerText,
                                         const std::string& stack) {
    return RequestError::FromData(
        true, RequestErrorCode::PARSE_ERROR_CODE, RequestErrorType::CLIENT,
        RequestErrorTitle::PARSE_ERROR_TITLE,
        fmt::format(fmt::runtime(RequestErrorMessage::PARSE_ERROR_MESSAGE), info, answerText),
        stack);
}

// Each stack line gets its own line break, so "a" and "b" become "a\nb\n"; a missing message or
// stack becomes empty text. The code is kept as decimal text, 104 as "104".
RequestError RequestSendCore::ServerError(int code, const std::optional<std::string>& message,
                                          const std::optional<std::vector<std::string>>& stack) {
    std::string stackText;
    for (const auto& line : stack.value_or(std::vector<std::string>{})) stackText += line + "\n";
    return RequestError::FromData(false, std::to_string(code), RequestErrorType::SERVER,
                                  RequestErrorTitle::SERVER_ERROR_TITLE, message.value_or(""),
                                  std::move(stackText));
}

RequestError RequestSendCore::NetworkError(const std::string& info,
                                           const std::string& description) {
    return RequestError::FromData(
        false, RequestErrorCode::NETWORK_ERROR_CODE, RequestErrorType::CLIENT,
        RequestErrorTitle::NETWORK_ERROR_TITLE,
        fmt::format(fmt::runtime(RequestErrorMessage::NETWORK_ERROR_MESSAGE), info, description),
        "");
}

// Not marked internal, like NetworkError and ServerError; only time-outs and parse errors are.
RequestError RequestSendCore::HttpError(const std::string& info, const std::string& description) {
    return RequestError::FromData(
        false, RequestErrorCode::HTTP_ERROR_CODE, RequestErrorType::CLIENT,
        RequestErrorTitle::HTTP_ERROR_TITLE,
        fmt::format(fmt::runtime(RequestErrorMessage::HTTP_ERROR_MESSAGE), info, description), "");
}

void RequestSendCore::ReportFatalError(int code) {
    if (code != RequestErrorCode::REQUIRED_PARAM_ERROR_CODE) return;
    // Set before the event is raised, so a subscriber that sends a request already meets the
    // refusal.
    RequestController::SetIsExistsFatalError(true);
    RequestController::DispatchFatalError(code);
}

void RequestSendCore::RecordRequestInfo(const std::optional<std::string>& host, std::int32_t pid,
                                        float generation) const {
    // Overwrites the previous record. The cast keeps the bits of a negative pid: -1 is stored as
    // 4294967295.
    RequestController::LastSendRequestInfo() = SendRequestInfo{
        host.value_or(""), static_cast<std::uint32_t>(pid), _method, _requestDuration, generation};
}

}  // namespace vornhald::server
