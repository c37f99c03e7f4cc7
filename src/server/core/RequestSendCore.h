#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
class WebRequestAsyncOperation;
}  // namespace engine

namespace vornhald::processes {
class Process;
}

namespace vornhald::server {

class IRequestProcess;
class RequestBase;
class RequestError;
class RequestUrlBuilder;

namespace logger {
class IRequestLogger;
}

// The half of a send process that does not depend on the answer type: one execution's URL and
// transfer, the frame-loop routines that wait for it and for the time-out, the request log
// lines, the error records and what the controller keeps of each completed request.
class RequestSendCore {
public:
    // Successive redirects that one request follows; the next one ends it as a network error.
    static constexpr int MAX_REDIRECTS = 10;
    static constexpr const char* REDIRECT_LIMIT_ERROR = "Redirect limit exceeded";

    RequestSendCore(std::shared_ptr<RequestBase> request,
                    std::shared_ptr<RequestUrlBuilder> urlBuilder,
                    std::shared_ptr<logger::IRequestLogger> logger, int requestTimeout);
    RequestSendCore(const RequestSendCore&) = delete;
    RequestSendCore& operator=(const RequestSendCore&) = delete;
    // Stops what still runs: a transfer left behind after a time-out ends with the process.
    ~RequestSendCore();

    const std::shared_ptr<RequestBase>& Request() const { return _request; }
    int RequestTimeout() const { return _requestTimeout; }
    float RequestDuration() const { return _requestDuration; }
    int RequestNumber() const { return _requestNumber; }

    // Builds the URL and starts the transfer (a POST of the form when it has a body, else a
    // GET), the routine that calls `onTransferDone` once it finished and, for a time-out of at
    // least 1 second, the routine that calls `onTimeOut` after the time-out plus one second of
    // game time. The previous execution's transfer is let go.
    void Start(int processId, std::function<void()> onTransferDone,
               std::function<void()> onTimeOut);
    // For the end of a transfer: stops the time-out routine and measures the transfer.
    void OnTransferEnded();
    // For a time-out: stops the transfer-wait routine and measures the transfer.
    void OnTimedOut();
    // The network or HTTP error of a failed transfer; none for a transfer that succeeded.
    std::optional<RequestError> TransferError(const std::string& info) const;
    // The answer line of the request log, when the request asks for one.
    void LogResponse(int processId, bool hasWebRequestError) const;
    // The downloaded answer text.
    std::string AnswerText() const;
    // Moves the connection as the redirect block says; false once the request has followed
    // MAX_REDIRECTS redirects.
    bool FollowRedirect(IRequestProcess& process, const std::optional<std::string>& pid,
                        const std::optional<std::string>& host);

    // Aborts a transfer that still runs.
    void AbortTransfer();
    // Stops the routines, disposes the transfer and forgets the request.
    void Clear();

    // The five kinds of failure; `info` is the process information.
    RequestError TimeOutError(const std::string& info) const;
    static RequestError ParseError(const std::string& info, const std::string& answerText,
                                   const std::string& stack);
    static RequestError ServerError(int code, const std::optional<std::string>& message,
                                    const std::optional<std::vector<std::string>>& stack);
    static RequestError NetworkError(const std::string& info, const std::string& description);
    static RequestError HttpError(const std::string& info, const std::string& description);

    // For the code of a server error: code 4 is fatal, and from now on no request but the
    // remote log is sent. Other codes do nothing.
    static void ReportFatalError(int code);
    // The controller's LastSendRequestInfo, from the result's system block.
    void RecordRequestInfo(const std::optional<std::string>& host, std::int32_t pid,
                           float generation) const;

private:
    void StopRoutines();
    void DisposeTransfer();
    void MeasureDuration();

    std::shared_ptr<RequestBase> _request;
    std::string _method;
    std::shared_ptr<RequestUrlBuilder> _urlBuilder;
    std::shared_ptr<logger::IRequestLogger> _logger;
    int _requestTimeout = 0;
    float _requestDuration = 0.0f;
    int _requestNumber = 0;
    int _redirects = 0;
    double _timeSinceStartRequest = 0.0;
    std::shared_ptr<processes::Process> _timeOutProcess;
    std::shared_ptr<processes::Process> _requestProcess;
    std::shared_ptr<engine::WebRequest> _webRequest;
    std::shared_ptr<engine::WebRequestAsyncOperation> _asyncOperation;
};

}  // namespace vornhald::server
