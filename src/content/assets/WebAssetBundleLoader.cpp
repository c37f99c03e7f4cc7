/*
 * Turns a library record into a queued download and translates the queue's answer into the base
 * loader's start, complete and error signals. ProcessRequest builds the URL from the shared URL
 * source and adds a request to WebAssetBundleLoadingManager, with or without content. The manager
 * calls back into OnStartBundleDownload first and later into OnBundleLoaded or OnBundleDownloaded,
 * depending on that choice. A URL source has to be set before a request for a record is made.
 */
#include "content/assets/WebAssetBundleLoader.h"

#include "content/assets/IStaticUrlSource.h"
#include "content/assets/WebAssetBundleLoadingManager.h"
#include "core/library/BundleLibItem.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/Log.h"

#include <stdexcept>
#include <utility>

namespace vornhald::assets {
namespace {

// The single process-wide slot for the URL source, created on first use. It is returned by
// reference so that the setter and the readers share it.
std::shared_ptr<const IStaticUrlSource>& Source() {
    static std::shared_ptr<const IStaticUrlSource> source;
    return source;
}

}  // namespace

WebAssetBundleLoader::WebAssetBundleLoader(library::BundleLibItem* bundleLibItem) {
    if (bundleLibItem != nullptr) _bundleLibItem = *bundleLibItem;
}

WebAssetBundleLoader::~WebAssetBundleLoader() = default;

// The loader must already be owned by a shared_ptr, since shared_from_this throws otherwise; this
// cannot be called from a constructor. The URL is built before anything is queued, so a missing
// URL source throws out of here and leaves the queue untouched.
void WebAssetBundleLoader::ProcessRequest(bool needGetContent) {
    library::BundleLibItem* record = _bundleLibItem ? &*_bundleLibItem : nullptr;
    const std::string uri = GetAssetBundleUrl(record);
    const std::int32_t bundleId = record != nullptr ? record->id : 0;
    const std::uint32_t version = record != nullptr ? record->bundleFile().version : 0;
    const std::uint32_t crc = record != nullptr ? record->crc : 0;

    // The queue keeps the loader alive until its download has answered.
    auto self = std::static_pointer_cast<WebAssetBundleLoader>(shared_from_this());
    auto onStart = [self](const std::shared_ptr<engine::WebRequest>& request) {
        self->OnStartBundleDownload(request);
    };
    if (needGetContent) {
        WebAssetBundleLoadingManager::AddRequestWithContent(
            uri, bundleId, version, crc,
            [self](const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& error) {
                self->OnBundleLoaded(bundle, error);
            },
            std::move(onStart));
        return;
    }
    WebAssetBundleLoadingManager::AddRequestWithoutContent(
        uri, bundleId, version, crc,
        [self](bool success, const std::string& error) {
            self->OnBundleDownloaded(success, error);
        },
        std::move(onStart));
}

std::string WebAssetBundleLoader::GetBundleName() const {
    return _bundleLibItem ? _bundleLibItem->title : std::string();
}

void WebAssetBundleLoader::Dispose() {
    _disposed = true;
    // From here on the bundle name is empty, and a download error that still arrives is logged
    // with an empty name.
    _bundleLibItem.reset();
    AssetBundleLoader::Dispose();
}

std::string WebAssetBundleLoader::GetAssetBundleUrl(library::BundleLibItem* bundleLibItem) {
    if (bundleLibItem == nullptr) {
        engine::Log::Error("bundleLibItem is null");
        return {};
    }
    const std::string& binary = bundleLibItem->bundleFile().binary;
    // This is logged but does not end the call: the URL is then built from an empty partial URL.
    if (binary.empty()) {
        engine::Log::Error("bundleLibItem id - " + std::to_string(bundleLibItem->id) +
                           " - doesn't have a file");
    }
    if (!Source()) throw std::logic_error("No static content URL source is set");
    return Source()->GetFullStaticUrl(binary);
}

void WebAssetBundleLoader::SetStaticUrlSource(std::shared_ptr<const IStaticUrlSource> source) {
    Source() = std::move(source);
}

const std::shared_ptr<const IStaticUrlSource>& WebAssetBundleLoader::StaticUrlSource() {
    return Source();
}

void WebAssetBundleLoader::OnStartBundleDownload(
    const std::shared_ptr<engine::WebRequest>& request) {
    SetStart(request);
}

void WebAssetBundleLoader::OnBundleLoaded(const std::shared_ptr<engine::AssetBundle>& bundle,
                                          const std::string& error) {
    if (bundle && _disposed) {
        // Nobody waits for it any more.
        bundle->Unload(false);
        return;
    }
    // The bundle pointer decides, not the error text, so a null bundle counts as a failure even
    // when the text is empty.
    if (bundle) {
        SetComplete(bundle);
        return;
    }
    LogDownloadError();
    SetError(error);
}

void WebAssetBundleLoader::OnBundleDownloaded(bool success, const std::string& error) {
    if (success) {
        // The file is only in the cache now, so completion carries no bundle.
        SetComplete(nullptr);
        return;
    }
    LogDownloadError();
    SetError(error);
}

void WebAssetBundleLoader::LogDownloadError() {
    const std::string name = _bundleLibItem ? _bundleLibItem->bundleFile().binary : std::string();
    engine::Log::Warning("Bundle '" + name + "' download error!");
}

}  // namespace vornhald::assets
