/*
 * Loads one shipped bundle file asynchronously and passes the outcome on through the base class.
 * The constructor derives the file name, builds the path and starts the load; OnLoaded then ends
 * in SetComplete or SetError. Dispose leaves the load running and only sets a flag, which OnLoaded
 * checks to unload a late bundle instead of delivering it.
 */
#include "content/assets/LocalAssetBundleLoader.h"

#include "core/logging/Debug.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleCreateRequest.h"
#include "platform/engine/core/Paths.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace vornhald::assets {

// _path is built from the converted _localBundleName, so that member must stay declared before
// _path.
LocalAssetBundleLoader::LocalAssetBundleLoader(std::string localBundleName)
    : _localBundleName(ToLocalBundleName(localBundleName)),
      _path((std::filesystem::path(engine::Paths::streamingAssetsPath()) / _localBundleName)
                .string()) {
    _request = engine::AssetBundle::LoadFromFileAsync(_path);
    if (!_request) {
        debugging::Debug::LogError("AssetBundleCreateRequest is null. Path: " + _path);
        return;
    }
    _listener = _request->OnCompleted([this] { OnLoaded(); });
}

LocalAssetBundleLoader::~LocalAssetBundleLoader() {
    // The listener captures a bare this, so a load still pending must not call back into a
    // destroyed loader.
    if (_request && !_request->isDone()) _request->RemoveCompletedListener(_listener);
}

std::string LocalAssetBundleLoader::GetBundleName() const { return _localBundleName; }

void LocalAssetBundleLoader::Dispose() {
    _disposed = true;
    AssetBundleLoader::Dispose();
}

std::string LocalAssetBundleLoader::ToLocalBundleName(const std::string& bundleName) {
    std::string name = bundleName;
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    // The last "-" and what follows it go; a name without "-" stays whole.
    const std::size_t dash = name.rfind('-');
    // Only the last dash cuts: "a-b/c-1f" becomes "a-b_c-1f", then "a-b_c", and the result is
    // "bundles_a-b_c".
    if (dash != std::string::npos) name.erase(dash);
    return "bundles_" + name;
}

void LocalAssetBundleLoader::OnLoaded() {
    _listener = 0;
    std::shared_ptr<engine::AssetBundle> bundle = _request->assetBundle();
    if (_disposed) {
        if (bundle) bundle->Unload(false);
        return;
    }
    if (bundle) {
        SetComplete(std::move(bundle));
        return;
    }
    const std::string message = "Failed to load bundle: " + _path +
                                ".\nUpdate the local bundles with the bundle update tool.";
    // The owner hears of the failure too: it would otherwise wait for the bundle for ever.
    SetError(message);
    // Nothing after the throw runs, so SetError has to come before it.
    throw std::runtime_error(message);
}

}  // namespace vornhald::assets
