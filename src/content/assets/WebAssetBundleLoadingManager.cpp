/*
 * Queues bundle downloads and runs them under a shared limit. Both add methods append a Request
 * and call TryProcessNextRequest, which takes the oldest one if a slot is free and passes it to
 * ProcessRequest. When the download ends, OnRequestDone reports to the owner, disposes the web
 * request, frees the slot and tries the next one. A routine that waits for the cache makes one
 * further attempt when the cache becomes ready. The queue, the counter and the limit are static,
 * so all callers share them.
 */
#include "content/assets/WebAssetBundleLoadingManager.h"

#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/web/DownloadHandlerAssetBundle.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace vornhald::assets {
namespace {

using Result = engine::WebRequest::Result;

bool IsNetworkOrHttpError(Result result) {
    return result == Result::ConnectionError || result == Result::ProtocolError;
}

// Tells the request's owner how its download ended.
void Report(const WebAssetBundleLoadingManager::Request& request,
            const engine::WebRequest& webRequest) {
    const bool failed = IsNetworkOrHttpError(webRequest.result());
    if (!request.needGetContent) {
        // Only a whole, verified download is in the cache: anything else is a failure.
        if (!request.onDoneDownload) return;
        if (webRequest.result() == Result::Success) {
            request.onDoneDownload(true, {});
            return;
        }
        request.onDoneDownload(false, webRequest.error());
        return;
    }
    // With content, only the two network results fail at once. Any other result goes on to
    // GetContent, and a null bundle there shows the failure.
    if (failed) {
        if (request.onDoneLoad) request.onDoneLoad(nullptr, webRequest.error());
        return;
    }
    const std::shared_ptr<engine::AssetBundle> bundle =
        engine::DownloadHandlerAssetBundle::GetContent(webRequest);
    // A null bundle is passed on with an empty error text, so an owner has to test the bundle
    // itself.
    if (request.onDoneLoad) request.onDoneLoad(bundle, {});
    if (!bundle) {
        debugging::Debug::LogError(fmt::format("null web bundle loaded: uri={0}, bundle id: {1}",
                                               request.uri, request.bundleId));
    }
}

}  // namespace

void WebAssetBundleLoadingManager::AddRequestWithContent(std::string uri, std::int32_t bundleId,
                                                         std::uint32_t version, std::uint32_t crc,
                                                         LoadDone onDone,
                                                         StartRequest onStartRequest) {
    _requests.push_back(Request{.uri = std::move(uri),
                                .bundleId = bundleId,
                                .version = version,
                                .crc = crc,
                                .needGetContent = true,
                                .onDoneLoad = std::move(onDone),
                                .onDoneDownload = {},
                                .onStartRequest = std::move(onStartRequest)});
    // This starts the front of the queue, which is an older request if some are waiting; the new
    // one may stay queued.
    TryProcessNextRequest();
}

void WebAssetBundleLoadingManager::AddRequestWithoutContent(std::string uri, std::int32_t bundleId,
                                                            std::uint32_t version,
                                                            std::uint32_t crc, DownloadDone onDone,
                                                            StartRequest onStartRequest) {
    _requests.push_back(Request{.uri = std::move(uri),
                                .bundleId = bundleId,
                                .version = version,
                                .crc = crc,
                                .needGetContent = false,
                                .onDoneLoad = {},
                                .onDoneDownload = std::move(onDone),
                                .onStartRequest = std::move(onStartRequest)});
    TryProcessNextRequest();
}

void WebAssetBundleLoadingManager::SetMaxActiveProcessCount(int value) {
    // Values of 0 and -3 both give 16, while 4 gives 4. Nothing is started or stopped here: a
    // lower limit takes effect as running downloads finish, a higher one at the next attempt to
    // start.
    _maxActiveProcessCount = value <= 0 ? DEFAULT_MAX_ACTIVE_PROCESS_COUNT : value;
}

void WebAssetBundleLoadingManager::Reset() {
    // Dropped only once the queue is empty again: the loaders they hold may add requests as
    // they go.
    std::deque<Request> dropped = std::exchange(_requests, {});
    _activeProcessCount = 0;
    _waitingForCachingIsInProgress = false;
    _maxActiveProcessCount = DEFAULT_MAX_ACTIVE_PROCESS_COUNT;
}

void WebAssetBundleLoadingManager::TryProcessNextRequest() {
    // The flag keeps a single waiting routine, however many requests arrive before the cache is
    // ready.
    if (!engine::Caching::ready() && !_waitingForCachingIsInProgress) StartWaitingForCaching();
    // Downloads still start while the cache is not ready: they are then kept in memory.
    if (_activeProcessCount >= _maxActiveProcessCount || _requests.empty()) return;
    Request next = std::move(_requests.front());
    // The request leaves the queue before it is processed, because its start callback may add
    // requests and so re-enter this method.
    _requests.pop_front();
    ProcessRequest(std::move(next));
}

void WebAssetBundleLoadingManager::StartWaitingForCaching() {
    // Set before the routine starts, so that a routine finishing within StartRoutine can still
    // clear it. If starting throws, the flag is cleared and a later attempt can start the wait
    // again.
    _waitingForCachingIsInProgress = true;
    try {
        Juggler::StartRoutine(WaitForCaching());
    } catch (...) {
        _waitingForCachingIsInProgress = false;
        throw;
    }
}

engine::Routine WebAssetBundleLoadingManager::WaitForCaching() {
    while (!engine::Caching::ready()) co_yield nullptr;
    _waitingForCachingIsInProgress = false;
    TryProcessNextRequest();
}

void WebAssetBundleLoadingManager::ProcessRequest(Request request) {
    // The slot is taken before the start callback runs. With a limit of 16 and 15 running, the
    // count is 16 by then, so a request added from that callback waits.
    ++_activeProcessCount;
    std::shared_ptr<engine::WebRequest> webRequest =
        engine::WebRequest::GetAssetBundle(request.uri, request.version, request.crc);
    // The owner receives the web request before it is sent, so its start signal comes ahead of any
    // completion.
    if (request.onStartRequest) request.onStartRequest(webRequest);
    auto operation = webRequest->SendWebRequest();
    // The move comes last because the lines above still read the request. The completion callback
    // then owns it, which keeps the owner's callbacks, and a loader captured in them, alive until
    // the answer.
    auto held = std::make_shared<Request>(std::move(request));
    operation->OnCompleted([held, webRequest] { OnRequestDone(*held, webRequest); });
}

void WebAssetBundleLoadingManager::OnRequestDone(
    const Request& request, const std::shared_ptr<engine::WebRequest>& webRequest) {
    // A throwing owner must not keep its slot for ever.
    std::exception_ptr ownerError;
    try {
        Report(request, *webRequest);
    } catch (...) {
        ownerError = std::current_exception();
    }
    // Disposal follows the report, which still reads the result, the error text and the bundle
    // from the web request.
    webRequest->Dispose();
    // The slot is freed before the next attempt, or a full queue would stall: with 16 running and
    // 3 waiting, the count drops to 15, one request starts, and 16 run with 2 waiting.
    --_activeProcessCount;
    TryProcessNextRequest();
    // Rethrown last, once the slot is free and the next download has had its chance to start.
    if (ownerError) std::rethrow_exception(ownerError);
}

}  // namespace vornhald::assets
