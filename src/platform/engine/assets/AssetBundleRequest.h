#pragma once

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {

// An asynchronous load of assets from a bundle; done in a later frame.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetBundleRequest() = default;

    // The first asset found (null when none was, or before it is done).
    std::shared_ptr<Object> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
    const std::vector<std::shared_ptr<Object>>& allAssets() const { return assets_; }

private:
    friend class AssetBundle;

    void Finish(std::vector<std::shared_ptr<Object>> assets);

    std::vector<std::shared_ptr<Object>> assets_;
};

}  // namespace engine
