#include "content/assets/AssetBundleLoader.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/web/WebRequest.h"

#include <utility>

namespace vornhald::assets {
namespace {

// Subscribers may subscribe more, or dispose the loader, while they are called: each call
// works on copies of the list and of the argument.
template <class Handler, class Arg>
void CallAll(const std::vector<Handler>& handlers, Arg arg) {
    const std::vector<Handler> snapshot = handlers;
    for (const Handler& handler : snapshot) handler(arg);
}

}  // namespace

AssetBundleLoader::~AssetBundleLoader() = default;

void AssetBundleLoader::HandleOnStart(StartHandler handler) {
    if (!handler) return;
    if (_isStart) {
        handler(_webRequest);
        return;
    }
    _onStartHandler.push_back(std::move(handler));
}

void AssetBundleLoader::HandleOnComplete(CompleteHandler handler) {
    if (!handler) return;
    if (_isComplete) {
        handler(_loadedAssetBundle);
        return;
    }
    _onCompleteHandler.push_back(std::move(handler));
}

void AssetBundleLoader::HandleOnError(ErrorHandler handler) {
    if (!handler) return;
    if (_isError) {
        handler(_errorText);
        return;
    }
    _onErrorHandler.push_back(std::move(handler));
}

void AssetBundleLoader::Abort() {
    const bool abortRequest = !_isError && !_isComplete && _webRequest;
    _isComplete = true;
    Dispose();
    // The engine reports an aborted request at once: the subscribers are gone by then.
    if (abortRequest) _webRequest->Abort();
}

void AssetBundleLoader::Dispose() {
    _loadedAssetBundle.reset();
    _onCompleteHandler.clear();
    _onErrorHandler.clear();
    _errorText.clear();
}

void AssetBundleLoader::SetStart(std::shared_ptr<engine::WebRequest> request) {
    // A subscriber may let go of the last owner of this loader.
    const auto keepAlive = weak_from_this().lock();
    _isStart = true;
    _webRequest = std::move(request);
    CallAll(_onStartHandler, _webRequest);
}

void AssetBundleLoader::SetComplete(std::shared_ptr<engine::AssetBundle> bundle) {
    const auto keepAlive = weak_from_this().lock();
    _loadedAssetBundle = std::move(bundle);
    _isComplete = true;
    CallAll(_onCompleteHandler, _loadedAssetBundle);
}

void AssetBundleLoader::SetError(std::string errorText) {
    const auto keepAlive = weak_from_this().lock();
    _isComplete = false;
    _isError = true;
    _loadedAssetBundle.reset();
    _errorText = std::move(errorText);
    CallAll(_onErrorHandler, _errorText);
}

}  // namespace vornhald::assets
