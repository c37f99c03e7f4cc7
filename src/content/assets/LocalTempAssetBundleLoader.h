#pragma once

#include "content/assets/AssetBundleLoader.h"
#include "platform/engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundleCreateRequest;
}

namespace vornhald::assets {

// Reads a bundle from the development folder "BundlesTemp/" beside the data folder. It
// completes with whatever the load gives, no bundle included.
class LocalTempAssetBundleLoader : public AssetBundleLoader {
public:
    // Starts reading the file at once.
    explicit LocalTempAssetBundleLoader(std::string localBundleTitle);
    ~LocalTempAssetBundleLoader() override;

    // The title with every "/" replaced by "_".
    std::string GetBundleName() const override;
    void Dispose() override;

private:
    std::string _localBundleName;
    std::shared_ptr<engine::AssetBundleCreateRequest> _request;
    engine::AsyncOperation::ListenerId _listener = 0;
};

}  // namespace vornhald::assets
