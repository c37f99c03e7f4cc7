#pragma once

#include "platform/engine/core/AsyncOperation.h"

#include <memory>

namespace engine {

class AssetBundle;

// An asynchronous load of a bundle; done in a later frame, with the bundle or null on failure
// (logged).
class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundleCreateRequest() = default;

    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

private:
    friend class AssetBundle;

    void Finish(std::shared_ptr<AssetBundle> bundle);

    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
