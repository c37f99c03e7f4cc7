#pragma once

#include "content/assets/AssetBundleLoader.h"
#include "platform/engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundleCreateRequest;
}

namespace vornhald::assets {

// Reads the copy of a bundle shipped in the streaming assets. The file of a bundle whose
// library file is "ui/game_ui-ab12" is "bundles_ui_game_ui": slashes become underscores, the
// last "-" and what follows it go, and "bundles_" comes in front.
class LocalAssetBundleLoader : public AssetBundleLoader {
public:
    // Starts reading the file at once.
    explicit LocalAssetBundleLoader(std::string localBundleName);
    ~LocalAssetBundleLoader() override;

    // The local bundle name, "bundles_...".
    std::string GetBundleName() const override;
    // A bundle that arrives afterwards is unloaded at once.
    void Dispose() override;

    static std::string ToLocalBundleName(const std::string& bundleName);
    const std::string& path() const { return _path; }

private:
    void OnLoaded();

    std::string _localBundleName;
    std::string _path;
    std::shared_ptr<engine::AssetBundleCreateRequest> _request;
    engine::AsyncOperation::ListenerId _listener = 0;
    bool _disposed = false;
};

}  // namespace vornhald::assets
