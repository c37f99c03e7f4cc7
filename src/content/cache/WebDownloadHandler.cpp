#include "content/cache/WebDownloadHandler.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "content/cache/KeyPath.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"

namespace kestrune::caching {
namespace {

using engine::WebRequest;

void Finish(WebRequest& request, const std::string& address, const BytesAction& onDone,
            const ErrorAction& onError) {
    if (request.result() != WebRequest::Result::Success) {
        engine::Log::Error(fmt::format("{} Download Error:{} Code:{}", address, request.error(),
                                       request.responseCode()));
        if (onError) onError();
        return;
    }
    const auto& body = request.downloadHandler();
    // An empty body counts as none: an empty file would be served as the picture for good.
    if (!body || body->data().empty()) {
        engine::Log::Error(fmt::format("{} not contains data request result:{}", address,
                                       WebRequest::ToString(request.result())));
        if (onError) onError();
        return;
    }
    onDone(body->data());
}

// Pictures and texts come from the content server only: an address taken from a document must
// never make the client read a local file into its cache.
bool IsWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

void WebDownloadHandler::Download(const std::string& url, BytesAction onDone, ErrorAction onError) {
    if (!onDone) throw std::invalid_argument("onDone");
    const std::string address = _remotePath.empty() ? url : KeyPath::Combine(_remotePath, url);
    engine::Log::Info("Download: " + address);
    if (!IsWebAddress(address)) {
        engine::Log::Error(address + " Download Error:not a web address");
        // Failures always come in a later frame, as those of a request do.
        engine::AsyncOperation::RunNextFrame([onError = std::move(onError)] {
            if (onError) onError();
        });
        return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::Get(address);
    // The transfer holds the request while it runs; a weak handle here keeps the completion
    // from holding the request that holds the completion.
    std::weak_ptr<WebRequest> weak = request;
    request->SendWebRequest()->OnCompleted(
        [weak, address, onDone = std::move(onDone), onError = std::move(onError)] {
            const std::shared_ptr<WebRequest> request = weak.lock();
            if (!request) return;
            Finish(*request, address, onDone, onError);
            request->Dispose();
        });
}

}  // namespace kestrune::caching
