/*
 * Fetches the JSON list of shipped bundles with a web request and answers lookups against it by
 * file name or by id. Init builds the URL and passes it to LoadTextFile, whose completion hands
 * the text to OnListLoaded, which parses it into the static _cacheInfo. Both lookups call
 * CheckReady first, so they throw until the list is stored. Init returning is not the signal for
 * that; its onDone callback is.
 */
#include "content/assets/AssetsHelper.h"

#include "core/utils/JsonUtility.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace vornhald::assets {

void AssetsHelper::Init(std::function<void()> onDone) {
    // The flag is set before the load starts and stays set if the load fails, so only Reset makes
    // another Init possible.
    if (_initCalled) throw std::runtime_error("AssetsHelper already initialized!");
    _initCalled = true;
    const std::string url = engine::Paths::streamingAssetsPath() + "/" + FILE_NAME;
    LoadTextFile(url, [onDone = std::move(onDone)](std::optional<std::string> text) {
        OnListLoaded(text, onDone);
    });
}

void AssetsHelper::OnListLoaded(const std::optional<std::string>& text,
                                const std::function<void()>& onDone) {
    if (text) {
        _cacheInfo.reset();
        // An empty text is not parsed and ends in the same error as a text that fails to parse.
        if (!text->empty()) {
            try {
                _cacheInfo = utils::JsonUtility::FromJson<config::BundlesCacheInfo>(*text);
            } catch (const std::exception&) {
                // JsonUtility has logged it; no list is the answer.
            }
        }
    }
    if (!_cacheInfo) {
        throw std::runtime_error(std::string("'") + FILE_NAME +
                                 "' is not found in StreamingAssets!\n"
                                 "Generate it with the bundle update tool.");
    }
    if (onDone) onDone();
}

void AssetsHelper::Reset() {
    _initCalled = false;
    _cacheInfo.reset();
}

void AssetsHelper::CheckReady() {
    if (!_cacheInfo) throw std::runtime_error("AssetsHelper must be initialized before usage!");
}

bool AssetsHelper::CheckUrlInStreamingAssets(const std::string& url) {
    CheckReady();
    if (url.empty()) return false;
    for (const auto& bundle : _cacheInfo->bundles) {
        if (bundle.fileName == url) return true;
    }
    return false;
}

bool AssetsHelper::TryGetUrlInStreamingAssets(std::int32_t bundleId, std::string& url) {
    CheckReady();
    for (const auto& bundle : _cacheInfo->bundles) {
        if (bundle.id != bundleId) continue;
        url = bundle.fileName;
        return true;
    }
    // A miss leaves an empty string, so the caller's previous value does not survive the call.
    url.clear();
    return false;
}

void AssetsHelper::LoadTextFile(const std::string& url,
                                std::function<void(std::optional<std::string>)> onDone) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    auto operation = request->SendWebRequest();
    // The callback holds the request, which keeps it alive until the answer has been read.
    operation->OnCompleted([request, onDone = std::move(onDone)] {
        using Result = engine::WebRequest::Result;
        const Result result = request->result();
        std::optional<std::string> text;
        if (result != Result::ConnectionError && result != Result::ProtocolError) {
            // The text goes into its own string here because the request is disposed before onDone
            // runs.
            text = request->downloadHandler()->text();
        }
        request->Dispose();
        if (onDone) onDone(std::move(text));
    });
}

}  // namespace vornhald::assets
