/*
 * Loads one bundle asynchronously from the development folder and completes the base loader with
 * the result. The constructor starts the load and registers a listener that calls SetComplete.
 * Dispose and the destructor both take that listener off a pending load, because it captures a
 * bare this.
 */
#include "content/assets/LocalTempAssetBundleLoader.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleCreateRequest.h"
#include "platform/engine/core/Paths.h"

#include <filesystem>
#include <utility>

namespace vornhald::assets {
namespace {

// The development copies live beside the data folder, in the project's folder.
std::string TempBundlePath(const std::string& title) {
    // With a data path of "/work/game/Data" the title "ui/menu" gives
    // "/work/game/BundlesTemp/ui/menu"; a slash in the title stays a folder here, unlike in
    // GetBundleName.
    const std::filesystem::path project =
        std::filesystem::path(engine::Paths::dataPath()).parent_path();
    return (project / "BundlesTemp" / title).string();
}

}  // namespace

LocalTempAssetBundleLoader::LocalTempAssetBundleLoader(std::string localBundleTitle)
    : _localBundleName(std::move(localBundleTitle)) {
    _request = engine::AssetBundle::LoadFromFileAsync(TempBundlePath(_localBundleName));
    _listener = _request->OnCompleted([this] {
        _listener = 0;
        SetComplete(_request->assetBundle());
    });
}

LocalTempAssetBundleLoader::~LocalTempAssetBundleLoader() {
    if (_request && !_request->isDone()) _request->RemoveCompletedListener(_listener);
}

std::string LocalTempAssetBundleLoader::GetBundleName() const {
    std::string name = _localBundleName;
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return name;
}

void LocalTempAssetBundleLoader::Dispose() {
    if (_request && !_request->isDone()) _request->RemoveCompletedListener(_listener);
    // The listener must be removed while the request is still held; the null pointer then makes
    // the destructor skip its own removal.
    _request.reset();
    AssetBundleLoader::Dispose();
}

}  // namespace vornhald::assets
